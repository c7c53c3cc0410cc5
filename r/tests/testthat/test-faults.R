# SPDX-License-Identifier: MIT
# Rows that give "ERROR" or fault: NA where a number would be, `result` and `fault` as
# the batch writes them, one warning for them all, the other rows computed.

test_that("ERROR and faults keep the batch's texts", {
  cases <- data.frame(
    population = c("abc", "0", "-0", "5000", "abc", "5000 ", "5000"),
    prevalence = c("2", "2", "2", "2", "2", "2", "2"),
    max_error = c("0.5", "0.5", "0.5", "0", "1e39", "0.5", "0.5"),
    design_effect = c("1.0", "1.0", "1.0", "0", "1.0", "1.0", "1.0"),
    result = c("ERROR", "", "", "", "ERROR", "ERROR", "1880"),
    fault = c("", "Floating point division by zero.", "Floating point division by zero.",
              "Invalid floating point operation.", "Floating point overflow.", "", "")
  )
  expect_warning(plan <- with(cases, sample_size(population, prevalence, max_error, design_effect)),
                 "^6 of 7 rows have no sample size .*the first is row 1$")
  expect_identical(plan$result, cases$result)
  expect_identical(plan$fault, cases$fault)
  expect_identical(plan$sample_size, c(rep(NA_integer_, 6), 1880L))
})

test_that("a margin that is ERROR or refused is NA beside its texts", {
  expect_warning(margin <- margin_of_error(c("5000", "abc", "5000"), 2, c(1880, 1880, 0)), "2 of 3 rows")
  expect_identical(margin$margin_of_error, c("0.50", NA, NA))
  expect_identical(margin$result, c("0.50", "ERROR", ""))
  expect_identical(margin$fault, c("", "", "sample size 0 is not a whole number from 1 to 2147483647"))
})

test_that("one row alone gives no warning", {
  expect_no_warning(sample_size(5000, 2, 0.5))
})

test_that("a design effect that is not a number is used as read, with a warning", {
  expect_warning(plan <- sample_size(5000, 2, 0.5, c("1.5", "1,5", "x")),
                 "design_effect \"1,5\" is not a number \\(position 2\\) in row 2 and 1 more")
  expect_identical(plan$result[2], sample_size(5000, 2, 0.5, 1)$result)
})
