# SPDX-License-Identifier: MIT
# A bad option value, or options that do not go together, are the row's fault with the
# command line's message; the other rows are computed.

test_that("each bad option value is its row's fault", {
  cases <- list(
    list(confidence = c(95, 96), message = "confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"),
    list(round = c("up", "down"), message = "round down is not one of nearest, up"),
    list(response_rate = c(80, 0), message = "response rate 0 is not above 0 and at most 100"),
    list(response_rate = c(80, 80.125), message = "response rate 80.125 has more than two decimals"),
    list(error = c("absolute", "sideways"), message = "error sideways is not one of absolute, relative"),
    list(method = c("wald", "other"), message = "method other is not one of wald, coverage"),
    list(clusters = c(30, 0), message = "clusters 0 is not a whole number from 1 to 1000000")
  )
  for (case in cases) {
    expect_warning(plan <- do.call(sample_size, c(list(1e30, 20, 5), case[1])), "1 of 2 rows")
    expect_identical(plan$fault, c("", case$message))
    expect_false(is.na(plan$sample_size[1]))
    expect_identical(plan$sample_size[2], NA_integer_)
    expect_identical(plan$result[2], "")
  }
})

test_that("bad cluster values and combinations have the batch's messages", {
  cases <- list(
    list(args = list(icc = 1.5, cluster_size = 20), message = "icc 1.5 is not a number from 0 to 1"),
    list(args = list(icc = 0.1, cluster_size = 0), message = "cluster size 0 is not a whole number from 1 to 1000000"),
    list(args = list(icc = 0.1), message = "icc and cluster_size go together"),
    list(args = list(cluster_cv = 0.5), message = "cluster_cv needs icc and cluster_size"),
    list(args = list(method = "coverage", round = "up"),
         message = "round does not go with the coverage method, which rounds up"),
    list(args = list(design_effect = 2, icc = 0.1, cluster_size = 10),
         message = "design_effect does not go with icc, which computes it")
  )
  for (case in cases) {
    expect_warning(plan <- do.call(sample_size, c(list(1e30, 20, 5), case$args)), "1 of 1 rows")
    expect_identical(plan$fault, case$message)
  }
})

test_that("an empty option text leaves the option out for that row, as an empty batch field", {
  plan <- sample_size(1e30, 20, 5, round = "up", icc = c("0.02", ""), cluster_size = c("20", ""))
  simple <- sample_size(1e30, 20, 5, round = "up")
  expect_identical(plan$sample_size, c(340L, simple$sample_size))
  expect_identical(plan$result[2], simple$result)
  expect_identical(plan$computed_design_effect, c("1.38", NA))
  expect_identical(plan$clusters_needed, c(17L, NA))
})

test_that("the margin refuses the options it does not take", {
  expect_warning(margin <- margin_of_error(5000, 2, 1880, decimals = 7), "1 of 1 rows")
  expect_identical(margin$fault, "decimals 7 is not a whole number from 0 to 4")
})
