// SPDX-License-Identifier: MIT
// Writes a batch file of realistic survey scenarios for the batch benchmark:
//   samplesize-generate-rows ROWS [SEED] > scenarios.csv
// Populations from 50 to 2,000,000 (spread evenly over the orders of magnitude),
// prevalences with two decimals, and the maximum errors and design effects that
// planners commonly use. The same seed always gives the same file on any platform:
// the generator is a fixed 64-bit mixer, not a library distribution.
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "split_mix64.h"

namespace {

using Random = SplitMix64;

constexpr std::array<std::string_view, 9> kMaximumErrors = {"0.5", "1", "1.5", "2", "2.5",
                                                            "3", "4", "5", "10"};
constexpr std::array<std::string_view, 6> kDesignEffects = {"1.0", "1.0", "1.5",
                                                            "2.0", "2.5", "3.0"};

// Log-uniform between 50 and 2,000,000, from a table of decade bounds so that the
// digits do not depend on the platform's logarithm.
std::uint64_t Population(Random& random) {
  constexpr std::array<std::uint64_t, 6> kDecades = {50, 500, 5000, 50000, 500000, 2000001};
  const std::uint64_t decade = random.Below(kDecades.size() - 1);
  const std::uint64_t low = kDecades[decade];
  return low + random.Below(kDecades[decade + 1] - low);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s ROWS [SEED]\n", argv[0]);
    return 64;
  }
  const std::uint64_t rows = std::strtoull(argv[1], nullptr, 10);
  Random random(argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 20240601);

  std::printf("population,prevalence,max_error,design_effect\n");
  for (std::uint64_t row = 0; row < rows; ++row) {
    const std::uint64_t population = Population(random);
    const std::uint64_t hundredths = 1 + random.Below(9999);  // 0.01 to 99.99
    const std::string_view error = kMaximumErrors[random.Below(kMaximumErrors.size())];
    const std::string_view effect = kDesignEffects[random.Below(kDesignEffects.size())];
    std::printf("%" PRIu64 ",%" PRIu64 ".%02" PRIu64 ",%.*s,%.*s\n", population, hundredths / 100,
                hundredths % 100, static_cast<int>(error.size()), error.data(),
                static_cast<int>(effect.size()), effect.data());
  }
  return 0;
}
