% SPDX-License-Identifier: MIT
\name{format.prevalence_plan}
\alias{format.prevalence_plan}
\alias{print.prevalence_plan}
\title{Show a Plan as a Planner Reads It}
\description{
  The results of \code{\link{sample_size}}, \code{\link{sample_size_table}},
  \code{\link{margin_of_error}} and \code{\link{design_effect}} as a table of texts:
  percentages marked, the result as the calculation shows it (\code{"ERROR"} included)
  in its own column, and the fault column only when a row has a fault.
}
\usage{
\method{format}{prevalence_plan}(x, ...)
\method{print}{prevalence_plan}(x, ..., n = 20)
}
\arguments{
  \item{x}{a \code{prevalence_plan}.}
  \item{...}{not used.}
  \item{n}{the rows to show at most.}
}
\value{
  \code{format()}: a data frame of character columns. \code{print()}: \code{x}, invisibly.
}
\examples{
plan <- sample_size(c(5000, 0), 2, 0.5)
format(plan)
print(plan)
}
