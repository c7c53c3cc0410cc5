// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/confidence_levels.h"
#include "numeric/six_byte_real.h"
#include "numeric/survey_design.h"
#include "numeric/whole_number_rounding.h"

namespace calc {

// The choices of one calculation beyond its four inputs: confidence level, rounding,
// the expected response rate in hundredths of a percent when given, and the survey
// design (error kind, method, cluster design, the decimals of a margin).
struct PlanningOptions {
  const numeric::ConfidenceLevel* level = &numeric::DefaultConfidenceLevel();
  numeric::WholeNumberRounding rounding = numeric::WholeNumberRounding::kNearest;
  bool roundingGiven = false;  // some calculations refuse a rounding of their own
  std::optional<std::int32_t> responseRate;
  numeric::ErrorKind error = numeric::ErrorKind::kAbsolute;
  numeric::SizeMethod method = numeric::SizeMethod::kWald;
  std::optional<numeric::SixByteReal> icc;
  std::optional<std::int32_t> clusterSize;
  std::optional<numeric::SixByteReal> clusterCv;
  std::optional<std::int32_t> clusters;
  int decimals = 2;

  // No survey design: the plain planning calculation.
  bool Plain() const {
    return error == numeric::ErrorKind::kAbsolute && method == numeric::SizeMethod::kWald && !icc &&
           !clusterSize && !clusterCv && !clusters;
  }
};

// Each reads one value into `options` and gives an empty text, or leaves `options`
// as it was and says why the value cannot be used:
//   confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99
//   round down is not one of nearest, up
//   response rate 80.125 has more than two decimals
//   icc 1.5 is not a number from 0 to 1
//   cluster size 0 is not a whole number from 1 to 1000000
std::string ReadConfidence(std::string_view text, PlanningOptions& options);
std::string ReadRounding(std::string_view text, PlanningOptions& options);
std::string ReadResponseRate(std::string_view text, PlanningOptions& options);
std::string ReadErrorKind(std::string_view text, PlanningOptions& options);
std::string ReadMethod(std::string_view text, PlanningOptions& options);
std::string ReadIcc(std::string_view text, PlanningOptions& options);
std::string ReadClusterSize(std::string_view text, PlanningOptions& options);
std::string ReadClusterCv(std::string_view text, PlanningOptions& options);
std::string ReadClusters(std::string_view text, PlanningOptions& options);
std::string ReadDecimals(std::string_view text, PlanningOptions& options);

// The sample to judge in margin mode: a whole number from 1 to 2147483647.
std::string ReadSampleSizeToJudge(std::string_view text, std::int32_t& sampleSize);

// "80, 90, 95, 97, 99, 99.9, 99.99"
std::string ConfidenceLevelList();

}  // namespace calc
