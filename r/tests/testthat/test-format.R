# SPDX-License-Identifier: MIT

test_that("format shows the result texts, percentages and faults as a planner reads them", {
  expect_warning(plan <- sample_size(c(5000, 0), c(2, 2), c(0.5, 0.5), response_rate = 80), "1 of 2")
  shown <- format(plan)
  expect_identical(names(shown), c("population", "prevalence", "max_error", "response_rate",
                                   "sample_size", "invite", "fault"))
  expect_identical(shown$prevalence, c("2 %", "2 %"))
  expect_identical(shown$sample_size, c("1880", ""))
  expect_identical(shown$invite, c("2350", ""))
  expect_identical(trimws(shown$fault), c("", "Floating point division by zero."))
  expect_false("fault" %in% names(format(sample_size(5000, 2, 0.5))))
})

test_that("print names the calculation, shows ERROR and stops after n rows", {
  expect_warning(plan <- sample_size(c("5000", "abc"), 2, 0.5), "1 of 2")
  expect_output(print(plan), "Sample size: 2 rows")
  expect_output(print(plan), "ERROR")
  expect_output(print(sample_size(1:30 * 100, 2, 0.5), n = 5), "and 25 more rows")
  expect_output(expect_identical(print(plan), plan))
  expect_output(print(plan[2, c("population", "sample_size", "result", "fault")]), "Sample size: 1 row.*ERROR")
  expect_output(print(margin_of_error(5000, 2, 1880)[1, ]), "Margin of error: 1 row")
})
