% SPDX-License-Identifier: MIT
\name{sample_size}
\alias{sample_size}
\title{The Sample Size of a Prevalence Survey}
\description{
  The number of people to sample so that a survey estimates a prevalence within a
  maximum error, for a simple or a cluster sample, vectorised over every argument.
}
\usage{
sample_size(population, prevalence, max_error, design_effect = NULL,
            confidence = NULL, round = NULL, response_rate = NULL,
            error = NULL, method = NULL, icc = NULL, cluster_size = NULL,
            cluster_cv = NULL, clusters = NULL)
}
\arguments{
  \item{population}{the population size N; \code{1e30} for no limit.}
  \item{prevalence}{the expected prevalence P, in percent.}
  \item{max_error}{the maximum error E, in percentage points (or in percent of P with
    \code{error = "relative"}).}
  \item{design_effect}{the design effect D; \code{NULL} for none given: 1.0, or the one
    computed from \code{icc} and \code{cluster_size}.}
  \item{confidence}{the two-sided confidence level: 80, 90, 95, 97, 99, 99.9 or 99.99;
    \code{NULL} for 95.}
  \item{round}{\code{"nearest"} (half to even) or \code{"up"}; \code{NULL} for nearest.
    The coverage method rounds up by itself and takes no \code{round}.}
  \item{response_rate}{the expected response rate in percent, above 0 and at most 100,
    with at most two decimals: adds \code{invite}, the number to invite.}
  \item{error}{\code{"absolute"} (\code{NULL}) or \code{"relative"}.}
  \item{method}{\code{"wald"} (\code{NULL}) or \code{"coverage"}, the effective sample size
    of the WHO vaccination coverage survey manual (2018, Annex B), which needs
    0 < E < 50.}
  \item{icc}{the intra-cluster correlation, 0 to 1; goes with \code{cluster_size}.}
  \item{cluster_size}{the people per cluster, a whole number from 1 to 1,000,000.}
  \item{cluster_cv}{the coefficient of variation of the cluster sizes, 0 to 10; needs
    \code{icc}.}
  \item{clusters}{the number of clusters, 1 to 1,000,000, at the given design effect.}
}
\details{
  The size is \eqn{n = X / (E^2 + X / N)} with \eqn{X = z^2 P (100 - P) D}, computed in
  80-bit extended precision with six-byte reals stored at fixed points, then rounded.
  z is the published four-decimal deviate of the level (1.96 at 95 \%).
  With \code{icc} the design effect is \eqn{1 + (M - 1)\rho}{1 + (M - 1) icc} (with a CV,
  \eqn{1 + ((CV^2 + 1)M - 1)\rho}{1 + ((CV^2 + 1) M - 1) icc}), and whole clusters are added.
  How texts and numbers are read, and what a row without a result holds, is described
  in \link{prevalencesize-package}.
}
\value{
  A data frame of class \code{prevalence_plan}, one row for each element of the
  recycled arguments: the arguments given, then
  \item{effective_sample_size}{with the coverage method (integer).}
  \item{computed_design_effect}{with \code{icc}, as shown (\code{"1.38"}).}
  \item{sample_size}{the sample size (integer), \code{NA} for a row without one.}
  \item{clusters_needed}{with \code{icc}: whole clusters of \code{cluster_size} (integer).}
  \item{per_cluster}{with \code{clusters}: people per cluster (integer).}
  \item{total}{with \code{icc} or \code{clusters}: the people in whole clusters (double).}
  \item{invite}{with \code{response_rate}: how many to invite (double).}
  \item{result}{the size as the batch writes it: a number, \code{"ERROR"}, or the text at
    the moment of a fault (often empty).}
  \item{fault}{the fault's message, or why the row's options cannot be used; \code{""}
    when none.}
}
\seealso{\code{\link{sample_size_table}}, \code{\link{margin_of_error}},
  \code{\link{design_effect}}, \code{\link{format.prevalence_plan}}}
\examples{
# A simple survey: 5,000 people, about 2 %, within 0.5 percentage points.
sample_size(5000, 2, 0.5)

# Several scenarios at once, rounded up, with the number to invite at 80 % response.
sample_size(5000, c(2, 5, 10), c(0.5, 1, 2), round = "up", response_rate = 80)

# A cluster survey with an intra-cluster correlation of 0.02 in clusters of 20.
sample_size(1e30, 20, 5, round = "up", icc = 0.02, cluster_size = 20)

# The coverage-survey rule.
sample_size(1e30, 10, 5, method = "coverage")

# Texts are taken as typed: "5000 " is not a number.
sample_size(c("5000", "5000 "), 2, 0.5)
}
