# SPDX-License-Identifier: MIT
# The program icon in the hicolor icon theme: the 16 and 32 pixel images as app/icon holds
# them, and the larger sizes written at build time from the 32 x 32 image's pixel table.
# (app/icon/samplesize.ico is not installed: nothing on the system reads it.)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/app/icon/samplesize-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME samplesize.png)
endforeach()

set(SAMPLESIZE_SCALED_ICON_SIZES 48 64 128 256)

add_executable(scaled_icon_writer scaled_icon_writer.cpp)
target_link_libraries(scaled_icon_writer PRIVATE main_icon samplesize_build_flags)

set(scaled_icons)
foreach(size IN LISTS SAMPLESIZE_SCALED_ICON_SIZES)
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(OUTPUT ${directory}/samplesize.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND scaled_icon_writer ${size} ${directory}/samplesize.png
    DEPENDS scaled_icon_writer
    COMMENT "Writing the ${size} x ${size} program icon"
    VERBATIM)
  list(APPEND scaled_icons ${directory}/samplesize.png)
  install(FILES ${directory}/samplesize.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(scaled_icons ALL DEPENDS ${scaled_icons})

if(SAMPLESIZE_TESTS)
  find_package(GTest REQUIRED)  # samplesize_test() from tests/, whose imported targets are local there
  include(GoogleTest)
  samplesize_test(packaging_scaled_icon_test
    SOURCES scaled_icon_test.cpp
    LIBS main_icon)
  target_compile_definitions(packaging_scaled_icon_test PRIVATE
    SCALED_ICON_DIRECTORY="${CMAKE_CURRENT_BINARY_DIR}/icons")
  add_dependencies(packaging_scaled_icon_test scaled_icons)
endif()
