# SPDX-License-Identifier: MIT
# The package against samplesize-calc --batch: the batch's output files are read as
# texts (every field a character, nothing taken for NA), their input and option columns
# given to the package's function, and its `result` and `fault` compared with the
# batch's result column and `fault`, byte for byte.
#
#   Rscript compare_with_batch.R LIBRARY CALCULATION OUTPUT.csv [CALCULATION OUTPUT.csv ...]
#
# CALCULATION is sample_size (the result in column sample_size), margin_of_error, or
# design_effect: design_effect() on the icc, cluster_size and cluster_cv of the rows of a
# sample-size batch where they gave a design effect, against its computed_design_effect.
arguments <- commandArgs(trailingOnly = TRUE)
library(prevalencesize, lib.loc = arguments[1])

option_names <- c("confidence", "round", "response_rate", "error", "method", "icc",
                  "cluster_size", "cluster_cv", "clusters")

compare_design_effects <- function(batch, path) {
  rows <- batch[batch$computed_design_effect != "", ]
  ours <- design_effect(rows$icc, rows$cluster_size, rows$cluster_cv)
  wrong <- which(ours$computed_design_effect != rows$computed_design_effect | ours$fault != "")
  for (row in head(wrong, 10)) {
    cat(sprintf("%s: icc %s, cluster_size %s, cluster_cv %s: batch %s, package %s %s\n", basename(path),
                rows$icc[row], rows$cluster_size[row], rows$cluster_cv[row],
                rows$computed_design_effect[row], ours$computed_design_effect[row], ours$fault[row]))
  }
  cat(sprintf("%s: %d design effects, %d differ\n", basename(path), nrow(rows), length(wrong)))
  length(wrong) == 0 && nrow(rows) > 0
}

compare_file <- function(calculation, path) {
  batch <- read.csv(path, colClasses = "character", na.strings = character(),
                    check.names = FALSE, encoding = "UTF-8")
  if (calculation == "design_effect") return(compare_design_effects(batch, path))
  if (calculation == "sample_size") {
    result_column <- "sample_size"
    inputs <- batch[c("population", "prevalence", "max_error")]
  } else {
    result_column <- "margin_of_error"
    inputs <- batch[c("population", "prevalence", "sample_size")]
  }
  arguments <- c(as.list(inputs), as.list(batch[intersect(c("design_effect", option_names), names(batch))]))
  ours <- suppressWarnings(do.call(calculation, arguments))
  wrong <- which(ours$result != batch[[result_column]] | ours$fault != batch$fault)
  for (row in head(wrong, 10)) {
    cat(sprintf("%s line %d: %s\n  batch:   %s | %s\n  package: %s | %s\n", basename(path), row + 1,
                paste(unlist(batch[row, names(arguments)]), collapse = ","),
                batch[[result_column]][row], batch$fault[row], ours$result[row], ours$fault[row]))
  }
  cat(sprintf("%s: %d rows, %d differ\n", basename(path), nrow(batch), length(wrong)))
  length(wrong) == 0 && nrow(batch) > 0
}

pairs <- matrix(arguments[-1], nrow = 2)
same <- mapply(compare_file, pairs[1, ], pairs[2, ])
cat(sprintf("batch comparison: %d passed, %d failed\n", sum(same), sum(!same)))
quit(status = if (all(same)) 0 else 1)
