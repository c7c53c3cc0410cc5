# SPDX-License-Identifier: MIT
# The AppStream metainfo of the dialog program, named after its component id.
set(SAMPLESIZE_APPSTREAM_ID "org.example.samplesize" CACHE STRING
    "AppStream component id: the project's web domain reversed, and the program's name")
set(SAMPLESIZE_SCREENSHOT_URL "" CACHE STRING
    "Web address where docs/dialog.png is published; software centres show the screenshot from there")

set(metainfo_template ${CMAKE_CURRENT_SOURCE_DIR}/samplesize.metainfo.xml.in)
file(READ ${metainfo_template} metainfo_text)
if(NOT metainfo_text MATCHES "<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in ${metainfo_template} is \"${CMAKE_MATCH_1}\", the project's "
                      "version is ${PROJECT_VERSION}: add a <release> entry for ${PROJECT_VERSION}.")
endif()

# Software centres take screenshots only from the web, so the metainfo names the published
# copy of the screenshot, or none while it has no address.
set(SAMPLESIZE_SCREENSHOTS "")
if(SAMPLESIZE_SCREENSHOT_URL)
  string(CONCAT SAMPLESIZE_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The dialog after a calculation</caption>\n"
    "      <image type=\"source\">${SAMPLESIZE_SCREENSHOT_URL}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
else()
  message(STATUS "Metainfo without a screenshot: set SAMPLESIZE_SCREENSHOT_URL to the address of docs/dialog.png")
endif()

set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${SAMPLESIZE_APPSTREAM_ID}.metainfo.xml)
configure_file(${metainfo_template} ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
