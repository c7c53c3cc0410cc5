% SPDX-License-Identifier: MIT
\name{design_effect}
\alias{design_effect}
\title{The Design Effect of a Cluster Design}
\description{
  The design effect \eqn{1 + (M - 1)\rho}{1 + (M - 1) icc} of clusters of M people with
  an intra-cluster correlation \eqn{\rho}{icc}, or with a coefficient of variation CV of
  the cluster sizes \eqn{1 + ((CV^2 + 1)M - 1)\rho}{1 + ((CV^2 + 1) M - 1) icc}, as the
  cluster designs of \code{\link{sample_size}} compute it.
}
\usage{
design_effect(icc, cluster_size, cluster_cv = NULL)
}
\arguments{
  \item{icc, cluster_size, cluster_cv}{as in \code{\link{sample_size}}.}
}
\value{
  A data frame of class \code{prevalence_plan}: the arguments, then
  \code{computed_design_effect} (the text shown, at most four decimals), \code{result}
  (the same text, or empty) and \code{fault}.
}
\examples{
design_effect(c(0.02, 0.09, 0.2), c(20, 10, 75))
design_effect(0.05, 30, cluster_cv = 0.4)
}
