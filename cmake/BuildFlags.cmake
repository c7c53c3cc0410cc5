# SPDX-License-Identifier: MIT
# samplesize_build_flags: what every target of the project is built with (warnings and,
# when asked for, the sanitizers). Linked PRIVATE by each library and program of ours.
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)
add_library(samplesize_build_flags INTERFACE)
target_link_libraries(samplesize_build_flags INTERFACE samplesize_warnings samplesize_sanitizers)
