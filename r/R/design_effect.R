# SPDX-License-Identifier: MIT

design_effect <- function(icc, cluster_size, cluster_cv = NULL) {
  options <- list(icc = icc, cluster_size = cluster_size, cluster_cv = cluster_cv)
  for (name in names(options)) check_input_type(options[[name]], name, optional = name == "cluster_cv")
  run_design_effect_rows(options)
}
