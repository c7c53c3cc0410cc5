# SPDX-License-Identifier: MIT
# Texts are taken as typed; numbers as their shortest text, counts in plain digits.

test_that("numbers give what their shortest texts give", {
  cases <- list(
    list(numbers = list(5000, 2, 0.5, 1.5), texts = list("5000", "2", "0.5", "1.5")),
    list(numbers = list(1e30, 0.1, 5), texts = list("1e+30", "0.1", "5")),
    list(numbers = list(5000L, 2L, 1L), texts = list("5000", "2", "1")),
    list(numbers = list(123456.7, 33.3, 0.7), texts = list("123456.7", "33.3", "0.7"))
  )
  for (case in cases) {
    expect_identical(do.call(sample_size, case$numbers)$result, do.call(sample_size, case$texts)$result)
  }
})

test_that("a count given as a number is written in plain digits", {
  by_number <- sample_size(1e30, 50, 5, icc = 0.001, cluster_size = 1e6)
  expect_identical(by_number$fault, "")
  expect_warning(by_text <- sample_size(1e30, 50, 5, icc = 0.001, cluster_size = "1e6"), "1 of 1 rows")
  expect_identical(by_text$fault, "cluster size 1e6 is not a whole number from 1 to 1000000")
})

test_that("texts are not trimmed", {
  expect_warning(plan <- sample_size(c("5000", " 5000", "5000 "), 2, 0.5), "1 of 3 rows")
  expect_identical(plan$result, c("1880", "1880", "ERROR"))
})

test_that("NA, NaN and infinities are the row's fault with a clear message", {
  cases <- list(
    list(args = list(NA, 2, 0.5), message = "population is missing (NA)"),
    list(args = list(NA_character_, 2, 0.5), message = "population is missing (NA)"),
    list(args = list(5000, NaN, 0.5), message = "prevalence is not a number (NaN)"),
    list(args = list(5000, 2, Inf), message = "max_error is not finite (Inf)"),
    list(args = list(5000, 2, 0.5, -Inf), message = "design_effect is not finite (-Inf)"),
    list(args = list(5000, 2, 0.5, confidence = NA), message = "confidence is missing (NA)"),
    list(args = list(5000, 2, 0.5, icc = NA_real_, cluster_size = 20), message = "icc is missing (NA)")
  )
  for (case in cases) {
    expect_warning(plan <- do.call(sample_size, case$args), "1 of 1 rows")
    expect_identical(plan$fault, case$message)
    expect_identical(plan$result, "")
  }
})

test_that("arguments of other types are errors", {
  expect_error(sample_size(TRUE, 2, 0.5), "`population` must be numeric or character, not logical")
  expect_error(sample_size(5000, factor("2"), 0.5), "`prevalence` must be numeric or character, not factor")
  expect_error(sample_size(5000, 2, list(0.5)), "`max_error` must be numeric or character, not list")
  expect_error(sample_size(5000, 2, NULL), "`max_error` is missing")
  expect_error(design_effect(0.1, NULL), "`cluster_size` is missing")
})
