// SPDX-License-Identifier: MIT
#include "calc/planning_options.h"

#include "calc/diagnostics.h"
#include "numeric/response_rate.h"

namespace calc {

namespace {

// A value as the user wrote it: bare when that reads unambiguously, else quoted.
std::string Shown(std::string_view text) {
  if (text.empty()) return Quoted(text);
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code <= 0x20 || code >= 0x7F || c == '"' || c == '\\' || c == ',') return Quoted(text);
  }
  return std::string(text);
}

}  // namespace

std::string ConfidenceLevelList() {
  std::string list;
  for (const auto& level : numeric::kConfidenceLevels) {
    if (!list.empty()) list += ", ";
    list += level.percent;
  }
  return list;
}

std::string ReadConfidence(std::string_view text, PlanningOptions& options) {
  const numeric::ConfidenceLevel* level = numeric::FindConfidenceLevel(text);
  if (!level) return "confidence " + Shown(text) + " is not one of " + ConfidenceLevelList();
  options.level = level;
  return {};
}

std::string ReadRounding(std::string_view text, PlanningOptions& options) {
  const auto rounding = numeric::FindWholeNumberRounding(text);
  if (!rounding) return "round " + Shown(text) + " is not one of nearest, up";
  options.rounding = *rounding;
  return {};
}

std::string ReadResponseRate(std::string_view text, PlanningOptions& options) {
  using Problem = numeric::ResponseRate::Problem;
  const numeric::ResponseRate rate = numeric::ParseResponseRate(text);
  const std::string shown = "response rate " + Shown(text);
  switch (rate.problem) {
    case Problem::kNone:
      options.responseRate = rate.hundredths;
      return {};
    case Problem::kNotANumber:
      return shown + " is not a number of percent such as 80 or 72.5";
    case Problem::kTooManyDecimals:
      return shown + " has more than two decimals";
    case Problem::kOutOfRange:
      break;
  }
  return shown + " is not above 0 and at most 100";
}

}  // namespace calc
