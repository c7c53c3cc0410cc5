# SPDX-License-Identifier: MIT
# Times samplesize-calc --batch --jobs 1 on a CSV file of rows, sample_size() on the
# same rows as texts (read before any timing) and as numbers, and the textbook formula
# in plain vectorised R doubles; best of three each, with the memory the call on texts
# uses (the peak of R's heap above what it held before). Exit 1 when sample_size() on
# the texts takes more than 1.5 times the batch's time.
#   Rscript sample_size_benchmark.R LIBRARY ROWS.csv SAMPLESIZE_CALC
arguments <- commandArgs(trailingOnly = TRUE)
library(prevalencesize, lib.loc = arguments[1])
file <- arguments[2]
calc <- arguments[3]
rows <- read.csv(file, colClasses = "character", na.strings = character())
numbers <- lapply(rows, as.numeric)

best_of_three <- function(run) min(replicate(3, system.time(run())[["elapsed"]]))

textbook <- function(population, prevalence, max_error, design_effect) {
  x <- 1.96^2 * prevalence * (100 - prevalence) * design_effect
  round(x / (max_error^2 + x / population))
}

heap_mb <- function(column) sum(gc()[, column])
invisible(gc(reset = TRUE))
before <- heap_mb(2)
plan <- sample_size(rows$population, rows$prevalence, rows$max_error, rows$design_effect)
peak <- heap_mb(6)
added <- setdiff(names(plan), names(rows))
result_mb <- as.numeric(object.size(unclass(plan)[added])) / 2^20

output <- tempfile(fileext = ".csv")
times <- c(
  batch = best_of_three(function() system2(calc, c("--batch", "--jobs", "1", shQuote(file)), stdout = output)),
  characters = best_of_three(function() sample_size(rows$population, rows$prevalence, rows$max_error, rows$design_effect)),
  numbers = best_of_three(function() sample_size(numbers$population, numbers$prevalence, numbers$max_error, numbers$design_effect)),
  textbook = best_of_three(function() textbook(numbers$population, numbers$prevalence, numbers$max_error, numbers$design_effect))
)
unlink(output)
labels <- c(batch = "samplesize-calc --batch --jobs 1 (file to file)",
            characters = "sample_size(), character inputs",
            numbers = "sample_size(), numeric inputs",
            textbook = "textbook formula, vectorised R doubles")
ratio <- times[["characters"]] / times[["batch"]]
cat(sprintf("%s rows, best of three, seconds\n", format(nrow(rows), big.mark = ",")))
cat(sprintf("  %-48s %7.3f  %4.2f x the batch\n", labels[names(times)], times, times / times[["batch"]]), sep = "")
cat(sprintf("memory of the call on texts: %.0f MB at the peak of R's heap; its added columns (%s) hold %.0f MB\n",
            peak - before, paste(added, collapse = ", "), result_mb))
cat(sprintf("target %s: sample_size() on texts at %.2f x the batch (at most 1.5)\n",
            if (ratio <= 1.5) "met" else "missed", ratio))
quit(status = if (ratio <= 1.5) 0 else 1)
