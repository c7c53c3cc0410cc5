# SPDX-License-Identifier: MIT

sample_size_table <- function(population, prevalence, max_error, design_effect = NULL,
                              round = NULL, response_rate = NULL, error = NULL, method = NULL,
                              icc = NULL, cluster_size = NULL, cluster_cv = NULL, clusters = NULL) {
  inputs <- list(population = population, prevalence = prevalence, max_error = max_error,
                 design_effect = design_effect)
  options <- list(round = round, response_rate = response_rate, error = error, method = method,
                  icc = icc, cluster_size = cluster_size, cluster_cv = cluster_cv, clusters = clusters)
  check_arguments(inputs, options)
  scenarios <- recycled_length(Filter(Negate(is.null), c(inputs, options)))
  levels <- confidence_levels()
  # Each scenario at every level, the levels fastest.
  each_level <- function(value) if (is.null(value)) NULL else rep(rep_len(value, scenarios), each = length(levels))
  run_survey_rows("sample_size", lapply(inputs, each_level),
                  c(list(confidence = rep(levels, times = scenarios)), lapply(options, each_level)),
                  "sample size")
}

# "80", "90", "95", "97", "99", "99.9", "99.99": the levels the calculation knows.
confidence_levels <- function() .Call(C_prevalencesize_confidence_levels)
