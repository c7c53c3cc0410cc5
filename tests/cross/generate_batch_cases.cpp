// SPDX-License-Identifier: MIT
// Writes calculator cases, to compare samplesize-calc on different CPUs:
//   generate_batch_cases batch ROWS [SEED] > cases.csv    a batch file
//   generate_batch_cases designs ROWS [SEED] > designs.csv  the same rows with planning and
//                                                         survey-design columns
//   generate_batch_cases margins ROWS [SEED] > margins.csv  rows for --margin --batch
//   generate_batch_cases single > cases.txt               the fixed cases, a field a line
// The batch file holds the fixed borderline cases (ties of the rounding, faults,
// rejected texts, the limits of the six-byte and extended ranges and of reading), then
// ROWS seeded random ones (realistic surveys, small whole numbers, where exact halves
// of the rounding turn up, numbers spelled in every accepted syntax, extreme magnitudes,
// rejected texts), then a few malformed rows. The same seed gives the same file on any
// platform: the random source is a fixed 64-bit mixer and every text is built from
// integers.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "split_mix64.h"

namespace {

constexpr std::string_view kHeader = "population,prevalence,max_error,design_effect";

using Fields = std::array<std::string, 4>;

// Texts too long to spell out: a mantissa that overflows the extended range while it is
// read, and fractions whose value lies among the extended subnormals.
std::string Repeated(std::string_view head, char digit, std::size_t count, std::string_view tail) {
  return std::string(head) + std::string(count, digit) + std::string(tail);
}

// The borderline cases, population, prevalence, maximum error and design effect.
std::vector<Fields> FixedCases() {
  std::vector<Fields> cases = {
      // Defaults and plain results.
      {"5000", "2", "0.5", "1.0"}, {"5000", "0", "0.5", "1.0"}, {"5000", "100", "0.5", "1.0"},
      {"5000", "50", "0.5", "1.0"}, {"1", "2", "0.5", "1.0"}, {"10", "50", "0.5", "1.0"},
      {"100", "50", "5", "1.0"}, {"1000000", "2", "0.5", "1.0"}, {"5000", "2", "0.5", "1.5"},
      {"5000", "2", "0.5", "9.5"}, {"5000", "50", "50", "1.0"},
      // Exact halves after the store of n: the even neighbour wins.
      {"5488", "20", "2", "1.0"}, {"5488", "80", "2", "1.0"}, {"6174", "90", "1", "2.5"},
      // Zero error, the largest result, signs, unchecked ranges and syntax.
      {"5000", "2", "0", "1.0"}, {"2147483647", "2", "0", "1.0"}, {"2147483648", "2", "0", "1.0"},
      {"-2147483648", "2", "0", "1.0"}, {"5000", "2", "-0.5", "1.0"}, {"  5000", "+2", ".5", "1.0"},
      {"-5000", "2", "0.5", "1.0"}, {"5000", "150", "0.5", "1.0"}, {"1000000000", "150", "0.5", "1.0"},
      {"1000000000000000", "150", "0.004", "1.0"}, {"5000", "2", "0.5", "-1.0"},
      {"5000", "1e-39", "0.5", "1.0"}, {"1e38", "2", "0.5", "1.0"}, {"5000", "2", "0.5", "0"},
      {"5000", "2", "e5", "1.0"}, {"5000", "2", ".", "1.0"}, {"5000", "-.", "0.5", "1.0"},
      // Rejected texts.
      {"abc", "2", "0.5", "1.0"}, {"", "2", "0.5", "1.0"}, {"5000", "2", "0.5x", "1.0"},
      {"0x", "2", "0.5", "1.0"}, {"5000", "2", "0.5", "abc"}, {"5000", "2", "0.5", ""},
      {"5,000", "2", "0.5", "1.0"}, {"5000 ", "2", "0.5", "1.0"}, {"5000", "2", "1e", "1.0"},
      {"5000", "2", "1e+", "1.0"}, {"5000", "+", "0.5", "1.0"}, {"5000", "2", "0.5.1", "1.0"},
      {"5000\"", "2", "0.5", "1.0"}, {"- 5000", "2", "0.5", "1.0"}, {"\t5000", "2", "0.5", "1.0"},
      // Faults.
      {"0", "2", "0.5", "1.0"}, {"-0", "2", "0.5", "1.0"}, {"0", "0", "0.5", "1.0"},
      {"5000", "0", "0", "1.0"}, {"5000", "2", "0", "0"}, {"3000000000", "2", "0", "1.0"},
      {"1e30", "50", "1e-20", "1.0"}, {"5000", "1e20", "0.5", "1.0"}, {"1e39", "2", "0.5", "1.0"},
      {"5000", "2", "1e39", "1.0"}, {"abc", "2", "1e39", "1.0"}, {"5000", "2", "0.5", "1e39"},
      {Repeated("1", '0', 39, "x"), "2", "0.5", "1.0"}, {"x", Repeated("1", '0', 39, "x"), "0.5", "1.0"},
      // The limits of the six-byte and extended ranges, and of reading.
      {"1.7014118346031e38", "50", "0.5", "1.0"}, {"1.7014118346039e38", "50", "0.5", "1.0"},
      {"5000", "2.9387358770557e-39", "0.5", "1.0"}, {"5000", "2", "1e5000", "1.0"},
      {"5000", "2", "1e-5000", "1.0"}, {"5000", "2", "0.5", "1e-4950"},
      {"5000", "2", "0.5e2147483648", "1.0"}, {"5000", "2", "5e-2147483649", "1.0"},
      {"5000", "2", "1e99999999999", "1.0"}, {"5000", "2", "0.5", "1e-99999999999"},
      {Repeated("1", '0', 4933, ""), "2", "0.5", "1.0"}, {Repeated("9", '9', 4931, ""), "2", "0.5", "1.0"},
      {"5000", Repeated("0.", '0', 4940, "5"), "0.5", "1.0"}, {"5000", "2", Repeated("", '1', 30, "e-30"), "1.0"},
  };
  return cases;
}

// Malformed rows: too few or too many fields, a misplaced quote.
constexpr std::array<std::string_view, 3> kMalformedRows = {
    "5000,2,0.5", "5000,2,0.5,1.0,7", "\"5000\"x,2,0.5,1.0"};

using Random = SplitMix64;

// The design effects that the dialog's arrows produce: "1.0" to "9.5" in steps of 0.5.
std::string DesignEffect(Random& random) {
  const std::int64_t halves = random.Between(2, 19);
  return std::to_string(halves / 2) + (halves % 2 ? ".5" : ".0");
}

// value / 10^decimals as a decimal text, e.g. (1234, 2) -> "12.34".
std::string Decimal(std::int64_t value, int decimals) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals))
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    // A character, not a one-character literal: at -O3 GCC 12 takes a literal copied into
    // a string for a copy that may overlap itself (a false -Wrestrict).
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  }
  return (value < 0 ? "-" : "") + digits;
}

// A survey as planners set one up: population log-uniform from 50 to 2,000,000.
Fields Realistic(Random& random) {
  constexpr std::array<std::int64_t, 6> kDecades = {50, 500, 5000, 50000, 500000, 2000000};
  constexpr std::array<std::string_view, 10> kErrors = {"0.5", "1", "1.5", "2", "2.5",
                                                        "3", "4", "5", "7.5", "10"};
  const std::size_t decade = random.Below(kDecades.size() - 1);
  const std::int64_t population = random.Between(kDecades[decade], kDecades[decade + 1]);
  const int prevalenceDecimals = static_cast<int>(random.Below(3));
  std::int64_t prevalenceUnits = 1;
  for (int i = 0; i < prevalenceDecimals; ++i) prevalenceUnits *= 10;
  const std::string prevalence =
      Decimal(random.Between(1, 100 * prevalenceUnits - 1), prevalenceDecimals);
  const std::string error = random.OneIn(2) ? std::string(kErrors[random.Below(kErrors.size())])
                                            : Decimal(random.Between(1, 200), 1);
  return {std::to_string(population), prevalence, error, DesignEffect(random)};
}

// Small whole numbers: the quotient lands on or near an exact half now and then.
Fields SmallWholeNumbers(Random& random) {
  return {std::to_string(random.Between(1, 20000)), std::to_string(random.Between(1, 99)),
          std::to_string(random.Between(1, 10)), DesignEffect(random)};
}

// The same number in another accepted spelling: blanks, sign, leading zeros, a bare
// point, an exponent that shifts the point.
std::string Respell(Random& random, std::int64_t value, int decimals) {
  std::string text;
  text.append(random.Below(3), ' ');
  if (value >= 0 && random.OneIn(4)) text += '+';
  if (value < 0) text += '-';
  const std::int64_t magnitude = value < 0 ? -value : value;
  if (random.OneIn(4)) text.append(random.Below(3) + 1, '0');
  const int shift = static_cast<int>(random.Between(-3, 3));
  const int shown = decimals + shift;  // decimals written before the exponent
  std::string digits = Decimal(magnitude, shown > 0 ? shown : 0);
  if (shown < 0) digits.append(static_cast<std::size_t>(-shown), '0');
  if (digits.size() > 1 && digits.front() == '0' && digits[1] == '.' && random.OneIn(2))
    digits.erase(0, 1);  // ".5"
  if (digits.find('.') == std::string::npos && random.OneIn(4)) digits += '.';  // "5."
  text += digits;
  if (shift != 0 || random.OneIn(5)) {
    text += random.OneIn(2) ? 'e' : 'E';
    if (shift < 0) text += '-';
    else if (random.OneIn(2)) text += '+';
    text += std::to_string(shift < 0 ? -shift : shift);
  }
  return text;
}

Fields Respelled(Random& random) {
  const Fields plain = Realistic(random);
  Fields fields;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const std::string& text = plain[i];
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    std::string digits = text;
    if (point != std::string::npos) digits.erase(point, 1);
    std::int64_t value = std::strtoll(digits.c_str(), nullptr, 10);
    if (random.OneIn(10)) value = -value;
    fields[i] = Respell(random, value, decimals);
  }
  return fields;
}

// Magnitudes near the edges: the six-byte range ends near 1.7e38 and 2.9e-39, the
// extended one near 1.19e4932 and 3.4e-4932 (subnormals further down).
std::string Extreme(Random& random) {
  constexpr std::array<int, 8> kExponents = {38, 39, -38, -39, -40, 4931, 4932, -4950};
  const int exponent = random.OneIn(3) ? static_cast<int>(random.Between(-60, 60))
                                       : kExponents[random.Below(kExponents.size())];
  std::string text = random.OneIn(6) ? "-" : "";
  text += std::to_string(random.Between(1, 9));
  const int decimals = static_cast<int>(random.Below(14));
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + random.Below(10));
  }
  return text + "e" + std::to_string(exponent);
}

Fields WithExtremes(Random& random) {
  Fields fields = Realistic(random);
  const std::size_t count = 1 + random.Below(2);
  for (std::size_t i = 0; i < count; ++i) fields[random.Below(4)] = Extreme(random);
  // Moved in, not assigned from the literal: the false -Wrestrict of Decimal otherwise.
  if (random.OneIn(8)) fields[0] = std::string("0");
  if (random.OneIn(8)) fields[2] = std::string("0");
  return fields;
}

// A number text broken in one place.
std::string Broken(Random& random, std::string text) {
  constexpr std::string_view kIntruders = "x,.e+- \"E1";
  const std::size_t at = random.Below(text.size() + 1);
  switch (random.Below(4)) {
    case 0: text.insert(at, 1, kIntruders[random.Below(kIntruders.size())]); break;
    case 1: text.erase(at < text.size() ? at : 0, 1); break;
    case 2: text += random.OneIn(2) ? "e" : " "; break;
    default: text = std::string(1, kIntruders[random.Below(kIntruders.size())]); break;
  }
  return text;
}

Fields WithRejectedText(Random& random) {
  Fields fields = Realistic(random);
  const std::size_t at = random.Below(4);
  fields[at] = Broken(random, fields[at]);
  return fields;
}

// One field in CSV: quoted when it must be, and now and then when it need not be.
std::string CsvField(Random* random, const std::string& field) {
  const bool needsQuotes = field.find_first_of(",\"\r\n") != std::string::npos;
  if (!needsQuotes && !(random && random->OneIn(20))) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

Fields RandomCase(Random& random) {
  const std::uint64_t kind = random.Below(100);
  if (kind < 45) return Realistic(random);
  if (kind < 65) return SmallWholeNumbers(random);
  if (kind < 80) return Respelled(random);
  if (kind < 92) return WithExtremes(random);
  return WithRejectedText(random);
}

// One row in CSV; random rows quote now and then where they need not.
void AppendRow(std::string& out, const Fields& fields, Random* random) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += CsvField(random, fields[i]);
  }
  out += '\n';
}

// The planning and survey-design columns of a row: mostly plain planning, clusters by
// an intra-cluster correlation or by their number, relative error, the coverage rule,
// now and then a value or a combination that is refused.
constexpr std::string_view kDesignColumns =
    "confidence,round,response_rate,error,method,icc,cluster_size,cluster_cv,clusters";
using DesignFields = std::array<std::string, 9>;

std::string Level(Random& random) {
  constexpr std::array<std::string_view, 8> kLevels = {"80", "90", "95", "97", "99", "99.9", "99.99", ""};
  return std::string(kLevels[random.Below(kLevels.size())]);
}

DesignFields RandomDesign(Random& random, Fields& inputs) {
  DesignFields design;
  design[0] = Level(random);
  design[1] = random.OneIn(2) ? "up" : (random.OneIn(2) ? "nearest" : "");
  if (random.OneIn(4)) design[2] = Decimal(random.Between(1, 10000), 2);
  const std::uint64_t kind = random.Below(10);
  if (kind < 3) {
    design[5] = Decimal(random.Between(0, 300), 3);
    design[6] = std::to_string(random.Between(1, 60));
    if (random.OneIn(3)) design[7] = Decimal(random.Between(0, 150), 2);
    inputs[3].clear();  // a design effect beside icc is refused
  } else if (kind < 5) {
    design[8] = std::to_string(random.Between(1, 120));
  } else if (kind < 6) {
    design[3] = "relative";
    inputs[2] = Decimal(random.Between(5, 400), 1);
  } else if (kind < 8) {
    design[4] = "coverage";
    design[1].clear();  // the coverage rule rounds up by itself
    inputs[2] = Decimal(random.Between(1, 499), 1);
  }
  if (random.OneIn(25)) design[random.Below(design.size())] = Broken(random, "0.5");
  return design;
}

// A margin row: population, prevalence, the sample to judge, the design effect, then
// confidence, error, icc and cluster_size.
constexpr std::string_view kMarginHeader =
    "population,prevalence,sample_size,design_effect,confidence,error,icc,cluster_size";
using MarginFields = std::array<std::string, 8>;

MarginFields RandomMargin(Random& random) {
  const Fields plain = random.OneIn(10) ? RandomCase(random) : Realistic(random);
  MarginFields row = {plain[0], plain[1], std::to_string(random.Between(1, 20000)), plain[3], Level(random),
                      random.OneIn(5) ? "relative" : "", "", ""};
  if (random.OneIn(4)) {
    row[3].clear();
    row[6] = Decimal(random.Between(0, 200), 3);
    row[7] = std::to_string(random.Between(1, 40));
  }
  return row;
}

template <std::size_t N>
void AppendFields(std::string& out, const std::array<std::string, N>& fields, Random* random) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
    out += CsvField(random, fields[i]);
  }
}

void Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s batch ROWS [SEED]   CSV: header, fixed cases, ROWS random cases, malformed rows\n"
               "       %s designs ROWS [SEED] CSV: random cases with planning and survey-design columns\n"
               "       %s margins ROWS [SEED] CSV: random cases for --margin --batch\n"
               "       %s single              the fixed cases, four lines each (no text holds a line break)\n",
               program, program, program, program);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  std::string out;
  if (mode == "single" && argc == 2) {
    for (const Fields& fields : FixedCases()) {
      for (const std::string& field : fields) (out += field) += '\n';
    }
  } else if (mode == "batch" && (argc == 3 || argc == 4)) {
    const std::uint64_t rows = std::strtoull(argv[2], nullptr, 10);
    Random random(argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 20240601);
    (out = kHeader) += '\n';
    for (const Fields& fields : FixedCases()) AppendRow(out, fields, nullptr);
    for (std::uint64_t row = 0; row < rows; ++row) AppendRow(out, RandomCase(random), &random);
    for (const std::string_view row : kMalformedRows) (out += row) += '\n';
  } else if (mode == "designs" && (argc == 3 || argc == 4)) {
    const std::uint64_t rows = std::strtoull(argv[2], nullptr, 10);
    Random random(argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 20240601);
    ((out = kHeader) += ',') += kDesignColumns;
    out += '\n';
    for (std::uint64_t row = 0; row < rows; ++row) {
      Fields inputs = random.OneIn(5) ? RandomCase(random) : Realistic(random);
      const DesignFields design = RandomDesign(random, inputs);
      AppendFields(out, inputs, &random);
      out += ',';
      AppendFields(out, design, &random);
      out += '\n';
    }
  } else if (mode == "margins" && (argc == 3 || argc == 4)) {
    const std::uint64_t rows = std::strtoull(argv[2], nullptr, 10);
    Random random(argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 20240601);
    (out = kMarginHeader) += '\n';
    for (std::uint64_t row = 0; row < rows; ++row) {
      AppendFields(out, RandomMargin(random), &random);
      out += '\n';
    }
  } else {
    Usage(argv[0]);
    return 64;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
