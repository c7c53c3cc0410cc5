# SPDX-License-Identifier: MIT

# The version of the project's sources that the package's C++ was built from.
core_version <- function() .Call(C_prevalencesize_core_version)
