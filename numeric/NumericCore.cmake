# SPDX-License-Identifier: MIT
# The numeric core's three layers, each a static library that sees only the layers below
# it and exposes only its include/ folder:
#   arithmetic  the extended and six-byte formats (and the arithmetic faults)
#   text        conversion between numbers and texts
#   survey      the sample-size calculation and the stepping of the design effect
# A variant of the whole core (another 128-bit type, fuzzer instrumentation, ...) is built by
# calling samplesize_numeric_core() with a suffix: the source lists exist once, here.

# samplesize_numeric_core(SUFFIX [DEFINITIONS ...] [OPTIONS ...] [LINK ...]) defines
# numeric_arithmetic<SUFFIX>, numeric_text<SUFFIX>, numeric_survey<SUFFIX> and the whole
# core numeric<SUFFIX>. DEFINITIONS are public; OPTIONS (compile) and LINK (libraries
# such as the project's build flags) apply to the layers themselves.
function(samplesize_numeric_core suffix)
  set(arithmetic_sources
    extended_special_values.cpp
    extended_bytes.cpp
    extended_add.cpp
    extended_multiply.cpp
    extended_divide.cpp
    extended_square_root.cpp
    extended_compare.cpp
    six_byte_real.cpp
    round_to_integer.cpp
    round_up_to_integer.cpp
  )
  set(text_sources
    power_of_ten_tables.cpp
    scale_by_power_of_ten.cpp
    parse_decimal.cpp
    format_integer.cpp
    format_scientific.cpp
    format_fixed.cpp
    limit_length.cpp
  )
  set(survey_sources
    sample_size_formula.cpp
    sample_size.cpp
    design_effect.cpp
    confidence_level_table.cpp
    confidence_levels.cpp
    whole_number_rounding.cpp
    planned_sample_size.cpp
    response_rate.cpp
    invite_count.cpp
    cluster_design_effect.cpp
    relative_error.cpp
    whole_clusters.cpp
    coverage_sample_size.cpp
    survey_sample_size.cpp
    margin_start_estimate.cpp
    margin_of_error.cpp
  )
  set(core_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_parse_arguments(ARG "" "" "DEFINITIONS;OPTIONS;LINK" ${ARGN})
  set(below fault)
  foreach(layer arithmetic text survey)
    set(target numeric_${layer}${suffix})
    list(TRANSFORM ${layer}_sources PREPEND ${core_dir}/${layer}/ OUTPUT_VARIABLE sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target}
      PUBLIC ${core_dir}/${layer}/include
      PRIVATE ${core_dir}/${layer})
    target_link_libraries(${target} PUBLIC ${below} PRIVATE ${ARG_LINK})
    target_compile_definitions(${target} PUBLIC ${ARG_DEFINITIONS})
    target_compile_options(${target} PRIVATE ${ARG_OPTIONS})
    set(below ${target})
  endforeach()
  add_library(numeric${suffix} INTERFACE)
  target_link_libraries(numeric${suffix} INTERFACE ${below})
endfunction()
