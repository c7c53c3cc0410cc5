# SPDX-License-Identifier: MIT
library(testthat)
library(prevalencesize)

test_check("prevalencesize")
