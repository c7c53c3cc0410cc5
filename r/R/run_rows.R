# SPDX-License-Identifier: MIT
# Runs a calculation of the core over recycled arguments and gathers the data frame.

calculation_codes <- c(sample_size = 0L, margin_of_error = 1L)

# `inputs`: the four inputs by name (design_effect may be NULL); `options`: the option
# arguments by name, NULL where not given. The data frame has the inputs and options
# given, recycled, then the columns the calculation adds.
run_survey_rows <- function(calculation, inputs, options, title) {
  given <- Filter(Negate(is.null), c(inputs, options))
  rows <- recycled_length(given)
  answer <- .Call(C_prevalencesize_survey_rows, calculation_codes[[calculation]],
                  unname(inputs), options, as.double(rows))
  plan_frame(given, answer, rows, title)
}

run_design_effect_rows <- function(options) {
  given <- Filter(Negate(is.null), options)
  rows <- recycled_length(given)
  answer <- .Call(C_prevalencesize_design_effect_rows, options, as.double(rows))
  plan_frame(given, answer, rows, "design effect")
}

plan_frame <- function(given, answer, rows, title) {
  columns <- c(lapply(given, recycled, rows = rows), answer$columns)
  warn_unfinished(answer, rows, title)
  warn_design_effect(answer)
  structure(columns, names = names(columns), row.names = .set_row_names(rows),
            class = c("prevalence_plan", "data.frame"))
}

# An argument at the length of the rows; one already there is not copied.
recycled <- function(value, rows) if (length(value) == rows) value else rep_len(value, rows)

warn_unfinished <- function(answer, rows, title) {
  if (answer$unfinished == 0) return(invisible(NULL))
  warning(sprintf("%s of %s rows %s no %s (see `result` and `fault`); the first is row %s",
                  whole(answer$unfinished), whole(rows), if (answer$unfinished == 1) "has" else "have",
                  title, whole(answer$first_unfinished)),
          call. = FALSE)
}

warn_design_effect <- function(answer) {
  if (answer$design_effect_rows == 0) return(invisible(NULL))
  more <- answer$design_effect_rows - 1
  warning(sprintf("%s in row %s%s: the value read from it is used",
                  sub("^warning: ", "", answer$design_effect_warning), whole(answer$first_design_effect),
                  if (more > 0) sprintf(" and %s more", whole(more)) else ""),
          call. = FALSE)
}

whole <- function(count) format(count, scientific = FALSE, big.mark = ",", trim = TRUE)
