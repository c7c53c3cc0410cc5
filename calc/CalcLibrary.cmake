# SPDX-License-Identifier: MIT
# samplesize_calc_library(SUFFIX [OPTIONS ...] [LINK ...]) defines two libraries on the
# numeric core:
#   samplesize_calc<SUFFIX>        the calculations as every face calls them: texts in,
#                                  options checked, texts, faults and messages out
#   samplesize_calc_batch<SUFFIX>  the CSV batch session on them, on libcsv (csv::csv)
# The source lists exist once, here; a variant (the fuzz target's instrumented one) is
# another call with its own compile OPTIONS. LINK names libraries the libraries' own code
# is built with (the project's flags).
function(samplesize_calc_library suffix)
  cmake_parse_arguments(ARG "" "" "OPTIONS;LINK" ${ARGN})
  set(calc_sources
    messages.cpp
    diagnostics.cpp
    planning_options.cpp
    planned_calculation.cpp
    option_text.cpp
    option_inputs.cpp
    output_columns.cpp
    design_check.cpp
    design_effect_cell.cpp
    survey_inputs.cpp
    sample_size_calculation.cpp
    margin_calculation.cpp
    methods_phrases.cpp
    sample_size_methods.cpp
    margin_methods.cpp
    methods_text.cpp
  )
  set(batch_sources
    csv_reader.cpp
    csv_plain_line.cpp
    csv_writer.cpp
    batch_columns.cpp
    batch_rows.cpp
    batch_queue.cpp
    batch_job.cpp
    batch_session.cpp
    batch_planning.cpp
  )
  set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  list(TRANSFORM calc_sources PREPEND ${folder}/)
  list(TRANSFORM batch_sources PREPEND ${folder}/batch/)

  set(calc samplesize_calc${suffix})
  add_library(${calc} STATIC ${calc_sources})
  target_include_directories(${calc} PUBLIC ${folder}/include)
  # The version in the methods paragraph: the project's generated version.h.
  target_include_directories(${calc} PRIVATE ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${calc} PUBLIC numeric PRIVATE ${ARG_LINK})
  target_compile_options(${calc} PRIVATE ${ARG_OPTIONS})

  set(batch samplesize_calc_batch${suffix})
  add_library(${batch} STATIC ${batch_sources})
  target_include_directories(${batch} PUBLIC ${folder}/batch/include)
  target_link_libraries(${batch} PUBLIC ${calc} PRIVATE csv::csv ${ARG_LINK})
  target_compile_options(${batch} PRIVATE ${ARG_OPTIONS})
endfunction()
