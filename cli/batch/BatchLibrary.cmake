# SPDX-License-Identifier: MIT
# samplesize_batch_library(SUFFIX [OPTIONS ...] [LINK ...]) defines samplesize_batch<SUFFIX>:
# the batch code on the numeric core and libcsv. The source list exists once, here; a
# variant (the fuzz target's instrumented one) is another call with its own compile
# OPTIONS. LINK names libraries the library's own code is built with (the project's flags).
function(samplesize_batch_library suffix)
  cmake_parse_arguments(ARG "" "" "OPTIONS;LINK" ${ARGN})
  set(sources
    messages.cpp
    calculation.cpp
    diagnostics.cpp
    csv_reader.cpp
    csv_writer.cpp
    batch_columns.cpp
    batch_rows.cpp
    batch_queue.cpp
    batch_job.cpp
    batch_session.cpp
  )
  set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  list(TRANSFORM sources PREPEND ${folder}/)
  set(target samplesize_batch${suffix})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${folder}/include)
  target_link_libraries(${target} PUBLIC numeric PRIVATE csv::csv ${ARG_LINK})
  target_compile_options(${target} PRIVATE ${ARG_OPTIONS})
endfunction()
