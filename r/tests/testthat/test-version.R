# SPDX-License-Identifier: MIT

test_that("the package is built from the sources of its own version", {
  expect_identical(prevalencesize:::core_version(), as.character(utils::packageVersion("prevalencesize")))
})
