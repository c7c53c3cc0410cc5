# SPDX-License-Identifier: MIT
# The batch as a survey statistician would script it with data.table, on one thread:
#   Rscript datatable_batch.R IN.csv OUT.csv
# Prints the seconds spent inside R (reading, computing, writing).
suppressPackageStartupMessages(library(data.table))
setDTthreads(1L)
args <- commandArgs(trailingOnly = TRUE)
seconds <- system.time({
  rows <- fread(args[1])
  rows[, sample_size := {
    x <- 3.8416 * prevalence * (100 - prevalence) * design_effect
    round(x / (max_error^2 + x / population))
  }]
  fwrite(rows, args[2])
})[["elapsed"]]
cat(sprintf("%.3f\n", seconds))
