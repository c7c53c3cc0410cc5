% SPDX-License-Identifier: MIT
\name{sample_size_table}
\alias{sample_size_table}
\title{The Sample Size at Every Confidence Level}
\description{
  \code{\link{sample_size}} at the seven levels 80, 90, 95, 97, 99, 99.9 and 99.99 \%,
  the table \command{samplesize-calc --table} prints.
}
\usage{
sample_size_table(population, prevalence, max_error, design_effect = NULL,
                  round = NULL, response_rate = NULL, error = NULL, method = NULL,
                  icc = NULL, cluster_size = NULL, cluster_cv = NULL, clusters = NULL)
}
\arguments{
  \item{population, prevalence, max_error, design_effect, round, response_rate, error,
    method, icc, cluster_size, cluster_cv, clusters}{as in \code{\link{sample_size}}.}
}
\value{
  The data frame of \code{\link{sample_size}} with seven rows for each scenario, in
  the order of the levels, and a \code{confidence} column.
}
\examples{
# OpenEpi's table: 38, 62, 87, 107, 150, 245, 342.
sample_size_table(10000000, 6, 5, round = "up")
}
