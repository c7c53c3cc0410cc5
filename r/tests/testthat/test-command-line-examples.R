# SPDX-License-Identifier: MIT
# The examples of samplesize-calc's manual: the same numbers, to the last digit.

test_that("single calculations give the command line's numbers", {
  cases <- list(
    list(call = list(5000, 2, 0.5), size = 1880L),
    list(call = list(5488, 20, 2, 1.0), size = 1200L),
    list(call = list(5000, 2, 0.5, confidence = 99, round = "up"), size = 2550L),
    list(call = list(1e30, 15, 20, error = "relative", round = "up"), size = 545L),
    list(call = list(4000, 15, 20, error = "relative", round = "up"), size = 480L)
  )
  for (case in cases) expect_identical(do.call(sample_size, case$call)$sample_size, case$size)
})

test_that("the added columns are the command line's", {
  invited <- sample_size(5000, 2, 0.5, response_rate = 80)
  expect_identical(invited$invite, 2350)
  clustered <- sample_size(1e30, 12, 3, 1.5, clusters = 30)
  expect_identical(clustered[c("sample_size", "per_cluster", "total")],
                   structure(list(sample_size = 676L, per_cluster = 23L, total = 690),
                             row.names = 1L, class = "data.frame"), ignore_attr = TRUE)
  expect_identical(names(clustered)[-(1:5)], c("sample_size", "per_cluster", "total", "result", "fault"))
})

test_that("the margin a sample buys is the command line's text", {
  margin <- margin_of_error(5000, 2, c(1880, 5000))
  expect_identical(margin$margin_of_error, c("0.50", "0.00"))
  expect_identical(margin$result, c("0.50", "0.00"))
  expect_identical(margin_of_error(5000, 2, 1880, decimals = 3)$margin_of_error, "0.500")
})
