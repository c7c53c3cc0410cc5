# SPDX-License-Identifier: MIT

margin_of_error <- function(population, prevalence, sample_size, design_effect = NULL,
                            confidence = NULL, error = NULL, icc = NULL, cluster_size = NULL,
                            cluster_cv = NULL, clusters = NULL, decimals = NULL) {
  inputs <- list(population = population, prevalence = prevalence, sample_size = sample_size,
                 design_effect = design_effect)
  options <- list(confidence = confidence, error = error, icc = icc, cluster_size = cluster_size,
                  cluster_cv = cluster_cv, clusters = clusters, decimals = decimals)
  check_arguments(inputs, options)
  run_survey_rows("margin_of_error", inputs, options, "margin of error")
}
