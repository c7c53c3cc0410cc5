// SPDX-License-Identifier: MIT
// Our extended arithmetic against the x87 unit, on a million seeded operand pairs per
// operation and a million operands of the square root: every value bit and every fault
// must agree.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "extended_operands.h"
#include "extended_hex.h"
#include "x87_hardware.h"

namespace {

using numeric::Extended;

using testing_support::Hex;

// Both tests in this file take their count from here: unset means a million, and a set value goes
// through atol, so text that is not a number reads as 0 and checks nothing.
long PairsPerOperation() {
  const char* configured = std::getenv("EXTENDED_DIFFERENTIAL_PAIRS");  // longer runs by hand
  return configured != nullptr ? std::atol(configured) : 1000000;
}

// The symbol seeds the generator, picks the kind of pair PairFor draws, and marks the operation in
// failure messages.
struct Operation {
  x87::Op op;
  char symbol;
};

// kNames is indexed by the op's integer value, so the names must stay in the order of the x87::Op
// values: Add, Subtract, Multiply, Divide.
std::string OperationName(const ::testing::TestParamInfo<Operation>& tested) {
  static const char* const kNames[] = {"Add", "Subtract", "Multiply", "Divide"};
  return kNames[static_cast<int>(tested.param.op)];
}

class HardwareComparison : public ::testing::TestWithParam<Operation> {};

// Without an x87 unit there is nothing to compare against, so the test is skipped, not failed.
// Each operation has its own fixed seed, so runs repeat: '+' (0x2B) gives 0x5EED002B. The loop
// stops after ten mismatches to keep the output short.
TEST_P(HardwareComparison, AgreesOnEveryPair) {
  if (!x87::kAvailable) GTEST_SKIP() << "no x87 unit on this CPU: hardware comparison not run";
  const auto [op, symbol] = GetParam();
  operands::Generator generator(0x5EED0000u + static_cast<unsigned>(symbol));
  int mismatches = 0;
  const long pairs = PairsPerOperation();
  for (long i = 0; i < pairs && mismatches < 10; ++i) {
    const auto [a, b] = generator.PairFor(symbol);
    const x87::Outcome expected = x87::Hardware(op, a, b);
    const x87::Outcome actual = x87::Ours(op, a, b);
    // The faults must be the same. Values are compared bit for bit only when neither side faulted,
    // so signed zeros and NaN payloads must match too.
    const bool same = expected.fault == actual.fault &&
                      (expected.fault != x87::Fault::None || SameBits(expected.value, actual.value));
    if (!same) {
      ++mismatches;
      // Each side is shown in hex, or as the fault's name when it faulted, so the line can be
      // pasted back as a vector.
      ADD_FAILURE() << Hex(a) << ' ' << symbol << ' ' << Hex(b) << ": hardware "
                    << (expected.fault == x87::Fault::None ? Hex(expected.value) : x87::Name(expected.fault))
                    << ", ours " << (actual.fault == x87::Fault::None ? Hex(actual.value) : x87::Name(actual.fault));
    }
  }
}

// OperationName turns each parameter into a readable test name, such as AgreesOnEveryPair/Add, in
// place of a numeric index.
INSTANTIATE_TEST_SUITE_P(EachOperation, HardwareComparison,
                         ::testing::Values(Operation{x87::Op::Add, '+'}, Operation{x87::Op::Subtract, '-'},
                                           Operation{x87::Op::Multiply, '*'}, Operation{x87::Op::Divide, '/'}),
                         OperationName);

// The square root against FSQRT. Prints, and records in the test's properties, how many
// operands were checked, how many of them had a number for a root, and the time taken.
TEST(HardwareSquareRoot, AgreesOnEveryOperand) {
  if (!x87::kAvailable) GTEST_SKIP() << "no x87 unit on this CPU: hardware comparison not run";
  // The seed 'r' gives the square root its own operand sequence, apart from the four operations'.
  operands::Generator generator(0x5EED0000u + 'r');
  const auto started = std::chrono::steady_clock::now();
  const long count = PairsPerOperation();
  long checked = 0, denormals = 0, roots = 0, faults = 0, mismatches = 0;
  for (; checked < count && mismatches < 10; ++checked) {
    const Extended a = generator.SquareRootOperand();
    // A zero exponent field with any significand bit set is counted here, so pseudo-denormals with
    // the integer bit set count as denormals.
    if (a.BiasedExponent() == 0 && a.Significand() != 0) ++denormals;
    const x87::Outcome expected = x87::HardwareSquareRoot(a);
    const x87::Outcome actual = x87::OursSquareRoot(a);
    const bool same = expected.fault == actual.fault &&
                      (expected.fault != x87::Fault::None || SameBits(expected.value, actual.value));
    // The counts follow the hardware's outcome. Zeros and infinities count among the roots, and
    // only NaN results are left out.
    if (expected.fault != x87::Fault::None) {
      ++faults;
    } else if (!expected.value.IsNaN()) {
      ++roots;
    }
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "sqrt " << Hex(a) << ": hardware "
                    << (expected.fault == x87::Fault::None ? Hex(expected.value) : x87::Name(expected.fault))
                    << ", ours " << (actual.fault == x87::Fault::None ? Hex(actual.value) : x87::Name(actual.fault));
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("square root against FSQRT: %ld operands checked (%ld denormal or pseudo-denormal; %ld with a "
              "number for a root, %ld faults), %ld mismatches, %.2f s\n",
              checked, denormals, roots, faults, mismatches, seconds);
  // Recorded properties go into gtest's XML report, so the run size can be read without the
  // printed line.
  RecordProperty("operands_checked", std::to_string(checked));
  RecordProperty("mismatches", std::to_string(mismatches));
  // checked stops short of count only when ten mismatches ended the loop early.
  EXPECT_EQ(checked, count);
}

}  // namespace
