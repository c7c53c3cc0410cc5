# SPDX-License-Identifier: MIT
# Published numbers: OpenEpi's table, epiR's examples, the WHO coverage survey manual.

test_that("the seven levels, rounded up, are OpenEpi's table for 10,000,000, 6 %, 5 %", {
  table <- sample_size_table(10000000, 6, 5, round = "up")
  expect_equal(table$confidence, c("80", "90", "95", "97", "99", "99.9", "99.99"))
  expect_identical(table$sample_size, c(38L, 62L, 87L, 107L, 150L, 245L, 342L))
})

test_that("cluster and relative-error designs give epiR's published sizes", {
  cases <- list(
    list(args = list(1e30, 20, 5, icc = 0.02, cluster_size = 20),
         design_effect = "1.38", size = 340L, clusters = 17L),
    list(args = list(1e30, 15, 20, error = "relative", icc = 0.09, cluster_size = 10),
         design_effect = "1.81", size = 986L, clusters = 99L),
    list(args = list(1e30, 46, 10, confidence = 90, error = "relative", icc = 0.2, cluster_size = 75),
         design_effect = "15.8", size = 5019L, clusters = 67L)
  )
  for (case in cases) {
    plan <- do.call(sample_size, c(case$args, round = "up"))
    expect_identical(plan$computed_design_effect, case$design_effect)
    expect_identical(plan$sample_size, case$size)
    expect_identical(plan$clusters_needed, case$clusters)
    expect_identical(plan$fault, "")
  }
  relative <- sample_size(c(1e30, 4000), 15, 20, error = "relative", round = "up")
  expect_identical(relative$sample_size, c(545L, 480L))
})

test_that("the coverage method gives the WHO manual's cells", {
  plan <- sample_size(1e30, c(10, 50), c(5, 3), method = "coverage")
  expect_identical(plan$effective_sample_size, c(216L, 1097L))
  expect_identical(plan$sample_size, c(216L, 1097L))
  example_1 <- sample_size(1e30, 50, 10, method = "coverage", icc = 0.3333, cluster_size = 7)
  expect_identical(example_1$effective_sample_size, 103L)
  expect_identical(example_1$sample_size, 309L)
  expect_identical(example_1$clusters_needed, 45L)
  expect_identical(example_1$total, 315)
})

test_that("the design effect alone is the one the cluster designs use", {
  effect <- design_effect(c(0.02, 0.09, 0.2), c(20, 10, 75))
  expect_identical(effect$computed_design_effect, c("1.38", "1.81", "15.8"))
  expect_identical(effect$fault, c("", "", ""))
})
