# SPDX-License-Identifier: MIT
# samplesize_gui_test(NAME [ENVIRONMENT VAR=VALUE ...] SOURCES ... LIBS ...): a GoogleTest
# program of the GUI, registered through samplesize_test. Its main creates the application
# object; its tests run on Qt's offscreen platform unless ENVIRONMENT says otherwise.
set(SAMPLESIZE_GUI_TEST_MAIN ${CMAKE_CURRENT_LIST_DIR}/gui_test_main.cpp)

function(samplesize_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_ENVIRONMENT)
    set(ARG_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  samplesize_test(${name} SOURCES ${ARG_SOURCES} ${SAMPLESIZE_GUI_TEST_MAIN} LIBS ${ARG_LIBS} toolkit toolkit_test_support)
  # The discovered tests are listed in ${name}_TESTS when CTest reads the directory; this
  # script, read after the discovery's own, gives them their environment.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${ARG_ENVIRONMENT}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# An offscreen screen of the given size, density and device pixel ratio, as a platform
# argument for QT_QPA_PLATFORM.
function(samplesize_offscreen_screen out width height dpi dpr)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/offscreen_${width}x${height}_${dpi}dpi_${dpr}dpr.json)
  file(WRITE ${file} "{\"screens\":[{\"name\":\"screen\",\"x\":0,\"y\":0,\"width\":${width},\"height\":${height},"
                     "\"logicalDpi\":${dpi},\"logicalBaseDpi\":96,\"dpr\":${dpr}}]}\n")
  set(${out} "offscreen:configfile=${file}" PARENT_SCOPE)
endfunction()
