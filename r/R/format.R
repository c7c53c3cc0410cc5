# SPDX-License-Identifier: MIT
# A plan as a planner reads it: percentages marked, the result as the calculation
# shows it ("ERROR" included), and the fault column only when a row has a fault.

percent_columns <- c("prevalence", "max_error", "confidence", "response_rate")

format.prevalence_plan <- function(x, ...) {
  columns <- unclass(x)
  attributes(columns) <- list(names = names(x))
  main <- main_column(x)
  if (!is.null(main) && !is.null(columns$result)) columns[[main]] <- columns$result
  columns$result <- NULL
  if (!is.null(columns$fault) && all(columns$fault == "")) columns$fault <- NULL
  shown <- lapply(names(columns), function(name) shown_texts(columns[[name]], name))
  names(shown) <- names(columns)
  as.data.frame(shown, stringsAsFactors = FALSE, check.names = FALSE, optional = TRUE)
}

print.prevalence_plan <- function(x, ..., n = 20) {
  rows <- nrow(x)
  cat(sprintf("%s: %s %s\n", capitalised(calculation_of(x)), whole(rows), if (rows == 1) "row" else "rows"))
  if (rows > 0) {
    print(format(first_rows(x, min(n, rows))), row.names = FALSE, right = TRUE)
    if (rows > n) cat(sprintf("... and %s more rows\n", whole(rows - n)))
  }
  invisible(x)
}

# The first `n` rows, still a plan.
first_rows <- function(x, n) {
  kept <- attributes(x)
  columns <- lapply(unclass(x), function(values) values[seq_len(n)])
  attributes(columns) <- kept
  attr(columns, "row.names") <- .set_row_names(n)
  columns
}

# The calculation a plan comes from, told by its columns, so that a plan's rows or
# columns taken with `[` still tell it.
calculation_of <- function(x) {
  if ("margin_of_error" %in% names(x)) return("margin of error")
  if ("sample_size" %in% names(x)) return("sample size")
  if ("computed_design_effect" %in% names(x)) return("design effect")
  "plan"
}

# The column that holds what `result` shows.
main_column <- function(x) {
  switch(calculation_of(x),
         "sample size" = "sample_size",
         "margin of error" = "margin_of_error",
         "design effect" = "computed_design_effect",
         NULL)
}

shown_texts <- function(values, name) {
  texts <- as.character(values)
  texts[is.na(values)] <- ""
  if (name %in% percent_columns) texts[texts != ""] <- paste(texts[texts != ""], "%")
  if (name == "fault") texts <- format(texts)  # messages read from the left
  texts
}

capitalised <- function(text) paste0(toupper(substring(text, 1, 1)), substring(text, 2))
