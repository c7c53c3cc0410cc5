# SPDX-License-Identifier: MIT

sample_size <- function(population, prevalence, max_error, design_effect = NULL,
                        confidence = NULL, round = NULL, response_rate = NULL,
                        error = NULL, method = NULL, icc = NULL, cluster_size = NULL,
                        cluster_cv = NULL, clusters = NULL) {
  inputs <- list(population = population, prevalence = prevalence, max_error = max_error,
                 design_effect = design_effect)
  options <- list(confidence = confidence, round = round, response_rate = response_rate,
                  error = error, method = method, icc = icc, cluster_size = cluster_size,
                  cluster_cv = cluster_cv, clusters = clusters)
  check_arguments(inputs, options)
  run_survey_rows("sample_size", inputs, options, "sample size")
}

# The four inputs are required but the design effect; every option may be left out.
check_arguments <- function(inputs, options) {
  for (name in names(inputs)) check_input_type(inputs[[name]], name, optional = name == "design_effect")
  for (name in names(options)) check_input_type(options[[name]], name)
}
