// SPDX-License-Identifier: MIT
#include "calc/methods_phrases.h"

#include <vector>

#include "calc/diagnostics.h"
#include "numeric/format_fixed.h"

namespace calc {

namespace {

// The inputs of the typed texts by the words of the paragraph, in the order of the
// description's inputs.
constexpr std::string_view kInputWords[] = {"population", "prevalence", "maximum error"};

// A full stop is added only when missing, so an empty text stays empty.
std::string AsSentence(std::string text) {
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

}  // namespace

// Stored decimals such as an icc or a cluster cv are shown through FormatFixedTrimmed with four
// decimals.
std::string StatedValue(const numeric::SixByteReal& value) {
  return numeric::FormatFixedTrimmed(numeric::ToExtended(value), 4);
}

// For example, "5" with relative error gives "a maximum error of 5 % of the prevalence (relative
// error)".
std::string MaximumErrorPhrase(std::string_view maximumError, const PlanningOptions& options) {
  const std::string phrase = "a maximum error of " + std::string(maximumError);
  if (options.error == numeric::ErrorKind::kRelative) return phrase + " % of the prevalence (relative error)";
  return phrase + " percentage points";
}

// The cluster wording needs both an icc and a cluster size. An icc without a cluster size falls
// back to the typed design-effect text.
std::string DesignPhrase(std::string_view designEffect, const PlanningOptions& options) {
  if (options.icc && options.clusterSize) {
    std::string phrase = "clusters of " + std::to_string(*options.clusterSize) +
                         " with an intra-cluster correlation of " + StatedValue(*options.icc);
    if (options.clusterCv) {
      phrase += ", the cluster sizes varying with a coefficient of variation of " + StatedValue(*options.clusterCv);
    }
    return phrase;
  }
  std::string phrase = "a design effect of " + std::string(designEffect);
  if (options.clusters) phrase += " in " + std::to_string(*options.clusters) + " clusters";
  return phrase;
}

// Each design choice adds a clause. Relative error explains E from R, and an icc gives the design
// effect formula, with the CV term only when a cluster cv is set.
std::string FormulaTerms(const PlanningOptions& options, std::string_view z) {
  std::string terms = "where N is the population, P the prevalence and E the maximum error in percent, D the "
                      "design effect and z = " + std::string(z) + " the normal deviate of " +
                      std::string(options.level->percent) + " % two-sided confidence";
  if (options.error == numeric::ErrorKind::kRelative) terms += "; for the relative error R, E = R * P / 100";
  if (options.icc) {
    terms += options.clusterCv ? "; D = ((CV^2 + 1) * M - 1) * ICC + 1 for clusters of M with the intra-cluster "
                                 "correlation ICC and the cluster sizes' coefficient of variation CV"
                               : "; D = (M - 1) * ICC + 1 for clusters of M with the intra-cluster correlation ICC";
  }
  return terms;
}

// The sentence appears only with an icc, reusing the computed design effect cell as written.
std::string ComputedDesignEffectSentence(const PlanningOptions& options, const SurveyOutcome& outcome) {
  if (!options.icc) return {};
  return "The design effect is " + outcome.Cell(Column::kComputedDesignEffect) + ". ";
}

// A fault takes precedence over a rejection. For a rejection, each typed input whose error
// position is nonzero is named; the third input counts only when the description marks it as
// typed.
std::string NoResultSentence(const CalculationDescription& description, const CalculationInputs& texts,
                             const SurveyOutcome& outcome) {
  if (outcome.faulted) return "The calculation stopped: " + AsSentence(outcome.Cell(Column::kFault)) + " ";
  if (!outcome.rejected) return {};
  const std::string_view typed[] = {texts.population, texts.prevalence, texts.maximumError};
  std::vector<std::string> named;
  for (std::size_t i = 0; i < (description.thirdIsTyped ? 3u : 2u); ++i) {
    const std::optional<std::int32_t> position = ErrorPosition(typed[i]);
    if (position && *position != 0) named.push_back("the " + std::string(kInputWords[i]) + " " + Quoted(typed[i]));
  }
  std::string list;
  // Names are joined as "A", "A and B" or "A, B and C".
  for (std::size_t i = 0; i < named.size(); ++i) list += (i == 0 ? "" : i + 1 == named.size() ? " and " : ", ") + named[i];
  // The verb follows the count: one name "is not a number", more "are not numbers".
  return "No " + std::string(description.name) + " was calculated: " + list +
         (named.size() == 1 ? " is not a number. " : " are not numbers. ");
}

}  // namespace calc
