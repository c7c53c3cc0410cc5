// SPDX-License-Identifier: MIT
// The square root of the extended arithmetic, on every CPU: a table of exact cases, and
// random operands whose roots are checked for correct rounding in exact big-integer
// arithmetic, independently of the code under test. The comparison with the x87 unit's
// FSQRT is in extended_hardware_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "big_natural.h"
#include "expect_fault.h"
#include "extended_hex.h"
#include "extended_operands.h"
#include "numeric/extended.h"
#include "numeric/faults.h"
#include "x87_hardware.h"

namespace {

using numeric::Extended;
using testing_support::BigNatural;
using testing_support::Hex;

// "SSSS:HHHHHHHHHHHHHHHH": sign and exponent, then the significand, in hexadecimal.
Extended X(const char* text) {
  unsigned signExponent = 0;
  unsigned long long significand = 0;
  std::sscanf(text, "%4x:%16llx", &signExponent, &significand);
  return Extended::FromFields((signExponent & 0x8000) != 0, static_cast<std::uint16_t>(signExponent & 0x7FFF),
                              significand);
}

struct Vector {
  const char* a;
  const char* root;  // or the fault's class name
};

const Vector kVectors[] = {
    // Exact roots.
    {"3FFF:8000000000000000", "3FFF:8000000000000000"},  // 1
    {"4001:8000000000000000", "4000:8000000000000000"},  // 4
    {"4002:9000000000000000", "4000:C000000000000000"},  // 9
    {"403E:FFFFFFFE00000001", "401E:FFFFFFFF00000000"},  // (2^32 - 1)²
    {"3FFD:8000000000000000", "3FFE:8000000000000000"},  // 0.25
    // Rounded roots: √2 = 1.6A09E667F3BCC908B2FB…, whose 64 bits B504F333F9DE6484 are
    // followed by 0.597D… of a unit, so rounded down; √0.5 has the same bits.
    {"4000:8000000000000000", "3FFF:B504F333F9DE6484"},
    {"3FFE:8000000000000000", "3FFE:B504F333F9DE6484"},
    {"4002:C800000000000000", "4000:E2463000F855FDA5"},  // 12.5
    // Just beside a midpoint: √(1 + 2^-63) is a hair below 1 + 2^-64, √(1 + 2^-62) a hair
    // below 1 + 3·2^-64; √(1 - 2^-64) a hair below 1 - 2^-65, where the neighbour below
    // is half as far as the one above (the bottom of a binade).
    {"3FFF:8000000000000001", "3FFF:8000000000000000"},
    {"3FFF:8000000000000002", "3FFF:8000000000000001"},
    {"3FFE:FFFFFFFFFFFFFFFF", "3FFE:FFFFFFFFFFFFFFFF"},
    {"4000:FFFFFFFFFFFFFFFF", "3FFF:FFFFFFFFFFFFFFFF"},
    {"3FFF:FFFFFFFFFFFFFFFF", "3FFF:B504F333F9DE6484"},
    // Denormals and the smallest normal; a set integer bit under a zero exponent counts
    // as exponent 1.
    {"0000:0000000000000001", "1FE0:B504F333F9DE6484"},  // 2^-16445
    {"0000:0000000000000002", "1FE1:8000000000000000"},  // 2^-16444
    {"0000:0000000000000003", "1FE1:9CC470A0490973E8"},
    {"0000:7FFFFFFFFFFFFFFF", "1FFF:FFFFFFFFFFFFFFFF"},  // the largest denormal
    {"0000:8000000000000000", "2000:8000000000000000"},  // a pseudo-denormal
    {"0001:8000000000000000", "2000:8000000000000000"},  // 2^-16382
    // The largest finite value.
    {"7FFE:FFFFFFFFFFFFFFFF", "5FFE:FFFFFFFFFFFFFFFF"},
    // Zeros and infinities.
    {"0000:0000000000000000", "0000:0000000000000000"},
    {"8000:0000000000000000", "8000:0000000000000000"},
    {"7FFF:8000000000000000", "7FFF:8000000000000000"},
    // Negative operands: invalid, the infinity and denormals too.
    {"BFFF:8000000000000000", "EInvalidOp"},
    {"FFFF:8000000000000000", "EInvalidOp"},
    {"8000:0000000000000001", "EInvalidOp"},
    {"8000:8000000000000000", "EInvalidOp"},
    {"FFFE:FFFFFFFFFFFFFFFF", "EInvalidOp"},
    // Quiet NaNs pass on, of either sign; signalling NaNs and the encodings the unit
    // refuses (unnormal, pseudo-infinity, pseudo-NaN) are invalid.
    {"7FFF:C000000000000000", "7FFF:C000000000000000"},
    {"FFFF:C000000000000001", "FFFF:C000000000000001"},
    {"7FFF:A000000000000000", "EInvalidOp"},
    {"FFFF:8000000000000001", "EInvalidOp"},
    {"4000:4000000000000000", "EInvalidOp"},
    {"7FFF:0000000000000000", "EInvalidOp"},
    {"7FFF:4000000000000000", "EInvalidOp"},
};

std::string Root(const char* a) {
  try {
    return Hex(numeric::SquareRoot(X(a)));
  } catch (const fault::Fault& fault) {
    return fault.ClassName();
  }
}

std::string OnHardware(const char* a) {
  const x87::Outcome outcome = x87::HardwareSquareRoot(X(a));
  return outcome.fault == x87::Fault::None ? Hex(outcome.value) : x87::Name(outcome.fault);
}

TEST(ExtendedSquareRoot, Vectors) {
  for (const Vector& v : kVectors) {
    EXPECT_EQ(Root(v.a), v.root) << "sqrt " << v.a;
    if (x87::kAvailable) {
      EXPECT_EQ(OnHardware(v.a), v.root) << "the vector itself, on the x87 unit";
    }
  }
}

TEST(ExtendedSquareRoot, NegativeOperandsAndSignallingNaNsRaiseEInvalidOp) {
  EXPECT_EQ(ExpectFault<numeric::EInvalidOp>([] { return numeric::SquareRoot(X("C000:8000000000000000")); }),
            "Invalid floating point operation");
  EXPECT_EQ(ExpectFault<numeric::EInvalidOp>([] { return numeric::SquareRoot(Extended::Infinity(true)); }),
            "Invalid floating point operation");
  EXPECT_EQ(ExpectFault<numeric::EInvalidOp>([] { return numeric::SquareRoot(X("7FFF:A000000000000000")); }),
            "Invalid floating point operation");
}

// A positive finite extended value exactly, as m · 2^e, read off its encoding (a zero
// exponent field stands for 1, as for every denormal).
struct Exact {
  std::uint64_t m;
  int e;
};

Exact ExactValue(Extended x) { return {x.Significand(), std::max<int>(x.BiasedExponent(), 1) - 16446}; }

// Whether r is √a rounded to 64 bits, to nearest. With a = m · 2^e and r = s · 2^f for
// a normal r (s of 64 bits), the values that round to r lie strictly between the
// midpoints to its neighbours, (s - 1/2) · 2^f and (s + 1/2) · 2^f; at the bottom of a
// binade (s = 2^63) the neighbour below is half as far, and the lower midpoint is
// (s - 1/4) · 2^f. So (s - 1/2)² · 2^2f < a < (s + 1/2)² · 2^2f, or (s - 1/4)² below:
// times 16, (4s - 2)² or (4s - 1)² and (4s + 2)² against 16m, scaled by 2^(2f - e).
// (No root lies on a midpoint: a 65- or 66-bit odd number squared has more significant
// bits than m; so strict bounds hold on both sides.)
::testing::AssertionResult IsRoundedRoot(Extended a, Extended r) {
  if (r.IsNegative() || r.BiasedExponent() == 0 || !r.IsFinite() || (r.Significand() & Extended::kIntegerBit) == 0) {
    return ::testing::AssertionFailure() << "sqrt " << Hex(a) << " = " << Hex(r) << ": not a positive normal";
  }
  const Exact x = ExactValue(a);
  const Exact y = ExactValue(r);
  const std::uint64_t s = y.m;
  BigNatural lower = BigNatural(s - 1).ShiftLeft(2).Add(s == Extended::kIntegerBit ? 3 : 2);
  BigNatural upper = BigNatural(s).ShiftLeft(2).Add(2);
  lower = lower.Times(lower);
  upper = upper.Times(upper);
  BigNatural value = BigNatural(x.m).ShiftLeft(4);
  const int scale = 2 * y.e - x.e;
  if (scale >= 0) {
    lower.ShiftLeft(static_cast<std::size_t>(scale));
    upper.ShiftLeft(static_cast<std::size_t>(scale));
  } else {
    value.ShiftLeft(static_cast<std::size_t>(-scale));
  }
  if (!(lower < value)) {
    return ::testing::AssertionFailure() << "sqrt " << Hex(a) << " = " << Hex(r)
                                         << ": too large, the operand is below its lower midpoint squared";
  }
  if (!(value < upper)) {
    return ::testing::AssertionFailure() << "sqrt " << Hex(a) << " = " << Hex(r)
                                         << ": too small, the operand is above its upper midpoint squared";
  }
  return ::testing::AssertionSuccess();
}

long RootsToCheck() {
  const char* configured = std::getenv("EXTENDED_EXACT_ROOTS");  // longer runs by hand
  return configured != nullptr ? std::atol(configured) : 1000000;  // about a second on x86-64
}

TEST(ExtendedSquareRoot, TheCheckRefusesNeighbours) {
  // The check itself: the correct root passes, its neighbours do not, at the bottom of a
  // binade too.
  const struct {
    const char* a;
    const char* root;
    const char* below;
    const char* above;
  } cases[] = {
      {"4000:8000000000000000", "3FFF:B504F333F9DE6484", "3FFF:B504F333F9DE6483", "3FFF:B504F333F9DE6485"},
      {"3FFE:FFFFFFFFFFFFFFFF", "3FFE:FFFFFFFFFFFFFFFF", "3FFE:FFFFFFFFFFFFFFFE", "3FFF:8000000000000000"},
      {"3FFF:8000000000000001", "3FFF:8000000000000000", "3FFE:FFFFFFFFFFFFFFFF", "3FFF:8000000000000001"},
      {"0000:0000000000000001", "1FE0:B504F333F9DE6484", "1FE0:B504F333F9DE6483", "1FE0:B504F333F9DE6485"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsRoundedRoot(X(c.a), X(c.root)));
    EXPECT_FALSE(IsRoundedRoot(X(c.a), X(c.below))) << c.below;
    EXPECT_FALSE(IsRoundedRoot(X(c.a), X(c.above))) << c.above;
  }
}

// Random positive finite operands (denormals, pseudo-denormals, exact squares and
// operands whose roots lie next to a midpoint among them): every root correctly rounded.
TEST(ExtendedSquareRoot, RootsAreCorrectlyRounded) {
  operands::Generator generator(0x5EED0000u + 'x');
  const auto started = std::chrono::steady_clock::now();
  const long count = RootsToCheck();
  long checked = 0, denormals = 0, failures = 0;
  while (checked < count && failures < 10) {
    const Extended a = generator.SquareRootOperand();
    const bool positiveFinite = !a.IsNegative() && !a.IsZero() && a.IsFinite() &&
                                (a.BiasedExponent() == 0 || (a.Significand() & Extended::kIntegerBit) != 0);
    if (!positiveFinite) continue;
    ++checked;
    if (a.BiasedExponent() == 0) ++denormals;
    const auto verdict = IsRoundedRoot(a, numeric::SquareRoot(a));
    if (!verdict) {
      ++failures;
      ADD_FAILURE() << verdict.message();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("square root, exact check: %ld operands (%ld with a zero exponent field), %ld wrong, %.2f s\n",
              checked, denormals, failures, seconds);
  RecordProperty("operands_checked", std::to_string(checked));
  EXPECT_EQ(checked, count);
}

}  // namespace
