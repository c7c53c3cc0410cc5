// SPDX-License-Identifier: MIT
#include "calc/planning_options.h"

#include "calc/option_text.h"
#include "numeric/extended.h"
#include "numeric/small_integers.h"
#include "numeric/response_rate.h"

namespace calc {

namespace {

// A decimal option: its stored value from `low` to `high`, both included.
std::string ReadBoundedDecimal(std::string_view name, std::string_view text, std::uint32_t low, std::uint32_t high,
                               std::optional<numeric::SixByteReal>& into) {
  // Unreadable text and an out-of-range value get the same message, and `into` is left as it was.
  const auto value = ReadDecimalText(text);
  if (value) {
    const numeric::Extended x = numeric::ToExtended(*value);
    // The inclusive test is written with only operator<. For example, icc 1.5 fails because 1 <
    // 1.5.
    if (!(x < numeric::SmallIntegerValue(low)) && !(numeric::SmallIntegerValue(high) < x)) {
      into = *value;
      return {};
    }
  }
  return std::string(name) + " " + ShownValue(text) + " is not a number from " + std::to_string(low) + " to " +
         std::to_string(high);
}

// A whole-number option from `low` to `high`, both included.
template <typename Whole>
std::string ReadBoundedWhole(std::string_view name, std::string_view text, std::int64_t low, std::int64_t high,
                             Whole& into) {
  // `into` is left unchanged on failure. For example, cluster size 0 gives "cluster size 0 is not
  // a whole number from 1 to 1000000".
  const auto value = ReadWholeText(text);
  if (value && *value >= low && *value <= high) {
    // The largest `high` passed is INT32_MAX, so any accepted value fits in 32 bits.
    into = static_cast<std::int32_t>(*value);
    return {};
  }
  return std::string(name) + " " + ShownValue(text) + " is not a whole number from " + std::to_string(low) +
         " to " + std::to_string(high);
}

// This bound is shared by the cluster size and the number of clusters.
constexpr std::int64_t kMostClusters = 1000000;

}  // namespace

// The levels are listed in the order of kConfidenceLevels, joined by ", ".
std::string ConfidenceLevelList() {
  std::string list;
  for (const auto& level : numeric::kConfidenceLevels) {
    if (!list.empty()) list += ", ";
    list += level.percent;
  }
  return list;
}

// An unknown level leaves options.level as it was.
std::string ReadConfidence(std::string_view text, PlanningOptions& options) {
  const numeric::ConfidenceLevel* level = numeric::FindConfidenceLevel(text);
  if (!level) return "confidence " + ShownValue(text) + " is not one of " + ConfidenceLevelList();
  options.level = level;
  return {};
}

std::string ReadRounding(std::string_view text, PlanningOptions& options) {
  const auto rounding = numeric::FindWholeNumberRounding(text);
  if (!rounding) return "round " + ShownValue(text) + " is not one of nearest, up";
  options.rounding = *rounding;
  // Any explicit rounding counts as given, even "nearest", so checks can refuse a rounding where a
  // calculation takes none of its own.
  options.roundingGiven = true;
  return {};
}

// Only kNone stores a value. kOutOfRange, and any problem value not listed, falls past the switch
// to the range message.
std::string ReadResponseRate(std::string_view text, PlanningOptions& options) {
  using Problem = numeric::ResponseRate::Problem;
  const numeric::ResponseRate rate = numeric::ParseResponseRate(text);
  const std::string shown = "response rate " + ShownValue(text);
  switch (rate.problem) {
    case Problem::kNone:
      // The rate is stored in hundredths of a percent.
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

// The match is exact and case-sensitive.
std::string ReadErrorKind(std::string_view text, PlanningOptions& options) {
  if (text == "absolute") {
    options.error = numeric::ErrorKind::kAbsolute;
  } else if (text == "relative") {
    options.error = numeric::ErrorKind::kRelative;
  } else {
    return "error " + ShownValue(text) + " is not one of absolute, relative";
  }
  return {};
}

std::string ReadMethod(std::string_view text, PlanningOptions& options) {
  if (text == "wald") {
    options.method = numeric::SizeMethod::kWald;
  } else if (text == "coverage") {
    options.method = numeric::SizeMethod::kCoverage;
  } else {
    return "method " + ShownValue(text) + " is not one of wald, coverage";
  }
  return {};
}

// The icc must be from 0 to 1 inclusive.
std::string ReadIcc(std::string_view text, PlanningOptions& options) {
  return ReadBoundedDecimal("icc", text, 0, 1, options.icc);
}

// The cluster cv must be from 0 to 10 inclusive.
std::string ReadClusterCv(std::string_view text, PlanningOptions& options) {
  return ReadBoundedDecimal("cluster cv", text, 0, 10, options.clusterCv);
}

std::string ReadClusterSize(std::string_view text, PlanningOptions& options) {
  return ReadBoundedWhole("cluster size", text, 1, kMostClusters, options.clusterSize);
}

std::string ReadClusters(std::string_view text, PlanningOptions& options) {
  return ReadBoundedWhole("clusters", text, 1, kMostClusters, options.clusters);
}

// From 0 to 4 decimals; the value is the grid step of the margin calculation.
std::string ReadDecimals(std::string_view text, PlanningOptions& options) {
  return ReadBoundedWhole("decimals", text, 0, 4, options.decimals);
}

// Any positive 32-bit count is accepted.
std::string ReadSampleSizeToJudge(std::string_view text, std::int32_t& sampleSize) {
  return ReadBoundedWhole("sample size", text, 1, INT32_MAX, sampleSize);
}

}  // namespace calc
