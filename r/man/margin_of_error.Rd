% SPDX-License-Identifier: MIT
\name{margin_of_error}
\alias{margin_of_error}
\title{The Margin of Error a Sample Buys}
\description{
  The smallest maximum error, on the grid of its printed texts, whose sample size
  (rounded up, or its total in whole clusters) is at most the given sample size.
}
\usage{
margin_of_error(population, prevalence, sample_size, design_effect = NULL,
                confidence = NULL, error = NULL, icc = NULL, cluster_size = NULL,
                cluster_cv = NULL, clusters = NULL, decimals = NULL)
}
\arguments{
  \item{population, prevalence, design_effect, confidence, error, icc, cluster_size,
    cluster_cv, clusters}{as in \code{\link{sample_size}}.}
  \item{sample_size}{the sample to judge, a whole number from 1 to 2,147,483,647.}
  \item{decimals}{the decimals of the margin, 0 to 4; \code{NULL} for 2.}
}
\value{
  A data frame of class \code{prevalence_plan}: the arguments given, then
  \code{computed_design_effect} (with \code{icc}), \code{margin_of_error} (the margin's
  text, \code{NA} for a row without one), \code{result} (the text as the batch writes it,
  \code{"ERROR"} included) and \code{fault}.
}
\examples{
# 1,880 people of 5,000 buy a margin of 0.5 points at a prevalence of 2 %.
margin_of_error(5000, 2, 1880)

# What 200 to 1,000 interviews buy in a large population.
margin_of_error(1e30, 30, c(200, 400, 1000))
}
