// SPDX-License-Identifier: MIT
// The package's entry points, registered with R, and what they tell about the core.
#include <R_ext/Rdynload.h>

#include <string_view>

#include "numeric/confidence_levels.h"
#include "r_errors.h"
#include "version.h"

extern "C" {

SEXP prevalencesize_survey_rows(SEXP calculation, SEXP inputs, SEXP options, SEXP rows);
SEXP prevalencesize_design_effect_rows(SEXP options, SEXP rows);

// The confidence levels, lowest first, as their option texts ("80" ... "99.99").
SEXP prevalencesize_confidence_levels() {
  const auto& levels = numeric::kConfidenceLevels;
  const SEXP texts = PROTECT(Rf_allocVector(STRSXP, static_cast<R_xlen_t>(levels.size())));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string_view percent = levels[i].percent;
    SET_STRING_ELT(texts, static_cast<R_xlen_t>(i), Rf_mkCharLen(percent.data(), static_cast<int>(percent.size())));
  }
  UNPROTECT(1);
  return texts;
}

// The version of the sources the package was built from.
SEXP prevalencesize_core_version() { return Rf_mkString(SAMPLESIZE_VERSION); }

static const R_CallMethodDef kCallMethods[] = {
    {"prevalencesize_survey_rows", reinterpret_cast<DL_FUNC>(&prevalencesize_survey_rows), 4},
    {"prevalencesize_design_effect_rows", reinterpret_cast<DL_FUNC>(&prevalencesize_design_effect_rows), 2},
    {"prevalencesize_confidence_levels", reinterpret_cast<DL_FUNC>(&prevalencesize_confidence_levels), 0},
    {"prevalencesize_core_version", reinterpret_cast<DL_FUNC>(&prevalencesize_core_version), 0},
    {nullptr, nullptr, 0},
};

void R_init_prevalencesize(DllInfo* dll) {
  R_registerRoutines(dll, nullptr, kCallMethods, nullptr, nullptr);
  R_useDynamicSymbols(dll, FALSE);
  R_forceSymbols(dll, TRUE);
}

}  // extern "C"
