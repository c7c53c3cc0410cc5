# SPDX-License-Identifier: MIT
# The package's documents in /usr/share/doc/samplesize: the copyright file in the
# machine-readable format, the project's licence text taken from LICENSE, and the
# changelog, compressed. Both are written into the build tree from packaging/copyright.in
# and packaging/changelog, less the licence line that heads those sources.
set(license_file ${PROJECT_SOURCE_DIR}/LICENSE)
set(copyright_template ${CMAKE_CURRENT_SOURCE_DIR}/copyright.in)
set(changelog_source ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${license_file} ${copyright_template} ${changelog_source})

# samplesize_without_licence_line(VARIABLE FILE): FILE's text less its SPDX line.
function(samplesize_without_licence_line variable file)
  file(READ ${file} text)
  string(REGEX REPLACE "^# SPDX-License-Identifier: [^\n]*\n" "" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# samplesize_write_if_changed(FILE TEXT): a file that is rewritten only when its text
# changes, so that what is made from it is not made again at every configure.
function(samplesize_write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old_text)
    if(old_text STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

# LICENSE: "MIT License", the copyright line, then the licence text. The copyright file
# gives the holder in its Copyright field and the text as a field's continuation lines:
# each line indented by a space, an empty line written as " .".
file(READ ${license_file} license)
if(NOT license MATCHES "^MIT License\n+Copyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "${license_file} is not the MIT licence with one copyright line")
endif()
set(SAMPLESIZE_COPYRIGHT ${CMAKE_MATCH_1})
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " SAMPLESIZE_LICENSE_TEXT " ${license_text}")

samplesize_without_licence_line(copyright_text ${copyright_template})
set(copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright)
string(CONFIGURE "${copyright_text}" copyright_text @ONLY)
samplesize_write_if_changed(${copyright} "${copyright_text}")
install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The newest changelog entry is the project's version (the build stops when they differ).
samplesize_without_licence_line(changelog_text ${changelog_source})
if(NOT changelog_text MATCHES "^samplesize \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest entry in ${changelog_source} is \"${CMAKE_MATCH_1}\", the project's version is "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}.")
endif()
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
samplesize_write_if_changed(${changelog} "${changelog_text}")
samplesize_compressed(${changelog} ${CMAKE_INSTALL_DOCDIR})
