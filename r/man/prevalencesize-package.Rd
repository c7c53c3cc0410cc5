% SPDX-License-Identifier: MIT
\name{prevalencesize-package}
\alias{prevalencesize-package}
\alias{prevalencesize}
\docType{package}
\title{Exact Sample Sizes for Prevalence Surveys}
\description{
  Sample sizes, margins of error and design effects for cross-sectional surveys that
  estimate a prevalence, computed in a software implementation of 80-bit extended
  precision with six-byte reals rounded at fixed points: the same digits on every
  computer, and the same as the command-line calculator \command{samplesize-calc} gives.

  \itemize{
    \item \code{\link{sample_size}}: the sample a survey needs, simple or clustered, with
      absolute or relative precision, a response rate, or the coverage-survey rule.
    \item \code{\link{sample_size_table}}: the same at the seven confidence levels.
    \item \code{\link{margin_of_error}}: the margin of error that a sample of a given size buys.
    \item \code{\link{design_effect}}: the design effect of a cluster design.
  }
  Each function is vectorised over every argument and returns a data frame of class
  \code{prevalence_plan}: the arguments given, then the columns the calculation adds,
  named as in the batch output of \command{samplesize-calc}.
}
\section{How inputs are read}{
  A character element is taken exactly as typed, blanks included, so \code{"5000 "} gives
  \code{"ERROR"} as it does in the calculator's dialog and on the command line. A number is
  first written as the shortest text that reads back as the same double (\code{0.1} as
  \code{"0.1"}, \code{1e30} as \code{"1e+30"}), and that text is taken as typed; the
  whole-number arguments (\code{cluster_size}, \code{clusters}, \code{decimals} and the
  \code{sample_size} of \code{margin_of_error()}) are written in plain digits
  (\code{1e6} as \code{"1000000"}). \code{NA}, \code{NaN} and infinite values give their
  row a fault that names the argument, such as \code{"population is missing (NA)"}.
  In an option argument an empty text leaves the option out for that row.
}
\section{Rows that give no result}{
  Rows behave as the rows of a batch: a row whose inputs are not numbers gives
  \code{"ERROR"}, a row whose arithmetic fails gives the fault's message, and a bad option
  value (a confidence of 96, a rounding of \code{"down"}) or options that do not go together
  give the command line's message. Such a row has \code{NA} in its number columns, its
  \code{result} and \code{fault} as the batch writes them, and one warning counts them all.
  Only arguments of the wrong type, or lengths that do not recycle, are errors.
}
\section{Comparing with epiR}{
  For a simple random sample without a population limit, rounded up, the sizes agree
  with those of \code{epiR::epi.sssimpleestb()} (with \code{se = 1, sp = 1} in epiR 2.0.57)
  except where the normal deviate decides: epiR takes z from \code{qnorm()}
  (1.959964 at 95 \%), while this package takes the published four-decimal value (1.96),
  as OpenEpi's tables do; its coverage rule uses the quantile to ten decimals, as the
  WHO coverage survey manual does. On 2,000 cases drawn in the vignette, Debian's epiR
  2.0.57 gave 198 sizes 1 below ours and 20, all above 28,000, 2 below, and every one of
  them is the difference of the two values of z; the other 1,782 are the same. How many
  differ depends on the cases: the larger the size, the more often. epiR before 2.0.93
  corrected for a finite population with N - 1 where this package, like OpenEpi, uses N.
}
\author{The samplesize developers}
\seealso{\code{vignette("planning-a-prevalence-survey", package = "prevalencesize")}}
\examples{
sample_size(5000, 2, 0.5)
sample_size_table(10000000, 6, 5, round = "up")
}
\keyword{package}
