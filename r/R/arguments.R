# SPDX-License-Identifier: MIT
# The arguments of every calculation: their types, and the one length they recycle to.

# Stops unless `value` is numeric or character (or a logical of NA only, as a bare NA
# is); NULL passes where the argument may be left out.
check_input_type <- function(value, name, optional = TRUE) {
  if (is.null(value)) {
    if (optional) return(invisible(NULL))
    stop(sprintf("`%s` is missing: give a number or a text", name), call. = FALSE)
  }
  plain <- is.atomic(value) && !is.factor(value) && !is.object(value)
  if (plain && (is.character(value) || is.numeric(value) || (is.logical(value) && all(is.na(value))))) {
    return(invisible(NULL))
  }
  stop(sprintf("`%s` must be numeric or character, not %s", name, class(value)[1]), call. = FALSE)
}

# The number of rows that the arguments (a named list, NULLs left out) recycle to, as
# R's arithmetic recycles: the longest length, which every other length divides; no
# rows when an argument has none and the others have at most one.
recycled_length <- function(arguments) {
  lengths <- vapply(arguments, length, numeric(1))
  if (length(lengths) == 0) return(0)
  if (any(lengths == 0)) {
    if (all(lengths <= 1)) return(0)
    stop(recycling_problem(lengths), call. = FALSE)
  }
  rows <- max(lengths)
  if (any(rows %% lengths != 0)) stop(recycling_problem(lengths), call. = FALSE)
  rows
}

recycling_problem <- function(lengths) {
  sprintf("the arguments do not recycle to one length: %s",
          paste(sprintf("`%s` has %s", names(lengths), format(lengths, scientific = FALSE, trim = TRUE)),
                collapse = ", "))
}
