# SPDX-License-Identifier: MIT
# The batch as a survey statistician would script it in base R:
#   Rscript base_r_batch.R IN.csv OUT.csv
# Prints the seconds spent inside R (reading, computing, writing).
args <- commandArgs(trailingOnly = TRUE)
seconds <- system.time({
  rows <- read.csv(args[1])
  x <- 3.8416 * rows$prevalence * (100 - rows$prevalence) * rows$design_effect
  rows$sample_size <- round(x / (rows$max_error^2 + x / rows$population))
  write.csv(rows, args[2], row.names = FALSE)
})[["elapsed"]]
cat(sprintf("%.3f\n", seconds))
