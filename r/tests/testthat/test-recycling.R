# SPDX-License-Identifier: MIT
# Every argument recycles as in R's arithmetic; lengths that do not are errors.

test_that("arguments recycle to the longest", {
  plan <- sample_size(c(1000, 5000), 2, c(0.5, 1, 2, 3), confidence = c(90, 95, 99, 95))
  expect_identical(nrow(plan), 4L)
  expect_identical(plan$population, c(1000, 5000, 1000, 5000))
  single <- mapply(function(n, e, z) sample_size(n, 2, e, confidence = z)$sample_size,
                   plan$population, plan$max_error, plan$confidence)
  expect_identical(plan$sample_size, unname(single))
})

test_that("the table repeats each scenario at every level", {
  table <- sample_size_table(c(5000, 10000000), c(2, 6), c(0.5, 5), round = "up")
  expect_identical(nrow(table), 14L)
  expect_identical(table$sample_size[8:14], sample_size_table(10000000, 6, 5, round = "up")$sample_size)
})

test_that("lengths that do not recycle are errors", {
  expect_error(sample_size(c(1000, 5000), 2, c(0.5, 1, 2)), "do not recycle")
  expect_error(sample_size(numeric(0), 2, c(0.5, 1)), "do not recycle")
})

test_that("an argument without elements gives no rows", {
  plan <- sample_size(numeric(0), 2, 0.5)
  expect_identical(nrow(plan), 0L)
  expect_identical(names(plan), c("population", "prevalence", "max_error", "sample_size", "result", "fault"))
})
