// SPDX-License-Identifier: MIT
// Vectors for the extended arithmetic that hold on every CPU; the comparison with the
// x87 unit itself is in extended_hardware_test.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "numeric/extended.h"
#include "numeric/faults.h"
#include "extended_hex.h"
#include "expect_fault.h"
#include "x87_hardware.h"

namespace {

using numeric::Extended;

// "SSSS:HHHHHHHHHHHHHHHH": sign and exponent, then the significand, in hexadecimal.
Extended X(const char* text) {
  // sscanf reads up to four hex digits before the colon and sixteen after. Bit 15 of the first
  // field is the sign and its low 15 bits the biased exponent. Fields it cannot read stay 0.
  // Example: "BFFF:8000000000000000" gives sign set, exponent 0x3FFF and the integer bit alone,
  // which is -1.
  unsigned signExponent = 0;
  unsigned long long significand = 0;
  std::sscanf(text, "%4x:%16llx", &signExponent, &significand);
  return Extended::FromFields((signExponent & 0x8000) != 0, static_cast<std::uint16_t>(signExponent & 0x7FFF),
                              significand);
}

using testing_support::Hex;

// The exponent 0x3FFF, with only the explicit integer bit set, is 1.0.
constexpr const char* kOne = "3FFF:8000000000000000";

// result holds either the hex text of the value or a fault's class name. A single string
// comparison in the test then covers both outcomes.
struct Vector {
  const char* a;
  char op;
  const char* b;
  const char* result;  // or the fault's class name
};

// Each entry's hex strings are read by X. For example, "3FBF" is 64 below the exponent of 1, so
// the first entry adds 2^-64: half a unit in the last place of 1, a tie.
const Vector kVectors[] = {
    // Rounding to nearest, ties to even.
    {kOne, '+', "3FBF:8000000000000000", kOne},                    // 1 + 2^-64: tie, stays even
    {kOne, '+', "3FC0:C000000000000000", "3FFF:8000000000000002"},  // 1 + 3·2^-64: tie, up to even
    {kOne, '+', "3FBF:8000000000000001", "3FFF:8000000000000001"},  // just above the tie
    {kOne, '/', "4000:C000000000000000", "3FFD:AAAAAAAAAAAAAAAB"},  // 1/3
    {kOne, '/', "4002:A000000000000000", "3FFB:CCCCCCCCCCCCCCCD"},  // 1/10
    {"3FFF:FFFFFFFFFFFFFFFF", '*', "3FFF:FFFFFFFFFFFFFFFF", "4000:FFFFFFFFFFFFFFFE"},
    {"3FFF:FFFFFFFFFFFFFFFF", '+', "3FBF:8000000000000000", "4000:8000000000000000"},  // carry into the exponent
    // Cancellation and signed zeros.
    {kOne, '-', kOne, "0000:0000000000000000"},
    {"8000:0000000000000000", '+', "8000:0000000000000000", "8000:0000000000000000"},
    {"8000:0000000000000000", '-', "8000:0000000000000000", "0000:0000000000000000"},
    {"BFFF:8000000000000000", '*', "0000:0000000000000000", "8000:0000000000000000"},
    {"3FFF:8000000000000001", '-', kOne, "3FC0:8000000000000000"},
    // Gradual underflow, silent.
    {"0000:0000000000000001", '/', "4000:8000000000000000", "0000:0000000000000000"},  // half the smallest: tie to 0
    {"0000:0000000000000003", '/', "4000:8000000000000000", "0000:0000000000000002"},  // 1.5 of it: tie to 2
    {"0001:8000000000000000", '-', "0000:0000000000000001", "0000:7FFFFFFFFFFFFFFF"},
    {"0000:7FFFFFFFFFFFFFFF", '+', "0000:0000000000000001", "0001:8000000000000000"},
    {"0001:8000000000000000", '*', "3FFE:8000000000000000", "0000:4000000000000000"},
    // Overflow, division by zero, invalid operations.
    {"7FFE:FFFFFFFFFFFFFFFF", '*', "4000:8000000000000000", "EOverflow"},
    {"7FFE:FFFFFFFFFFFFFFFF", '+', "7FBE:8000000000000000", "EOverflow"},  // rounds up past the largest
    {"7FFE:FFFFFFFFFFFFFFFF", '+', "7FBD:FFFFFFFFFFFFFFFF", "7FFE:FFFFFFFFFFFFFFFF"},
    {kOne, '/', "0000:0000000000000000", "EZeroDivide"},
    {"BFFF:8000000000000000", '/', "8000:0000000000000000", "EZeroDivide"},
    {"0000:0000000000000000", '/', "0000:0000000000000000", "EInvalidOp"},
    {"7FFF:8000000000000000", '-', "7FFF:8000000000000000", "EInvalidOp"},
    {"7FFF:8000000000000000", '*', "0000:0000000000000000", "EInvalidOp"},
    {"7FFF:8000000000000000", '/', "FFFF:8000000000000000", "EInvalidOp"},
    {"7FFF:A000000000000000", '+', kOne, "EInvalidOp"},  // signalling NaN
    {"4000:4000000000000000", '+', kOne, "EInvalidOp"},  // unnormal
    // Infinities where an operation produces them without a fault.
    {"7FFF:8000000000000000", '/', "0000:0000000000000000", "7FFF:8000000000000000"},
    {"7FFF:8000000000000000", '+', "FFFE:FFFFFFFFFFFFFFFF", "7FFF:8000000000000000"},
    {kOne, '/', "FFFF:8000000000000000", "8000:0000000000000000"},
    // Quiet NaNs pass on: the larger significand, the positive one of equals.
    {"FFFF:C000000000000001", '-', "7FFF:C000000000000002", "7FFF:C000000000000002"},
    {"FFFF:C000000000000001", '*', "7FFF:C000000000000001", "7FFF:C000000000000001"},
    {kOne, '-', "FFFF:C000000000000000", "FFFF:C000000000000000"},
    // A set integer bit under a zero exponent counts as exponent 1.
    {"0000:8000000000000000", '+', "0000:0000000000000000", "0001:8000000000000000"},
};

// Both a value and a raised fault become one string, so a vector expecting "EOverflow" matches
// when the operator throws EOverflow. Any op other than + - or * is taken as division.
std::string Apply(const Vector& v) {
  try {
    const Extended a = X(v.a), b = X(v.b);
    switch (v.op) {
      case '+': return Hex(a + b);
      case '-': return Hex(a - b);
      case '*': return Hex(a * b);
      default: return Hex(a / b);
    }
  } catch (const fault::Fault& fault) {
    return fault.ClassName();
  }
}

std::string OnHardware(const Vector& v) {
  static const std::string kOps = "+-*/";
  const auto op = static_cast<x87::Op>(kOps.find(v.op));
  const x87::Outcome outcome = x87::Hardware(op, X(v.a), X(v.b));
  return outcome.fault == x87::Fault::None ? Hex(outcome.value) : x87::Name(outcome.fault);
}

// On machines with an x87 unit, each expected result is also checked against the unit itself. A
// table entry that disagrees with the hardware then fails even if our code agrees with the table.
TEST(ExtendedArithmetic, Vectors) {
  for (const Vector& v : kVectors) {
    EXPECT_EQ(Apply(v), v.result) << v.a << ' ' << v.op << ' ' << v.b;
    if (x87::kAvailable) {
      EXPECT_EQ(OnHardware(v), v.result) << "the vector itself, on the x87 unit";
    }
  }
}

// ExpectFault's result is compared with the message text. Dividing by a default-constructed
// Extended must raise EZeroDivide, as 1/0 does in the table.
TEST(ExtendedArithmetic, FaultsCarryTheirMessages) {
  EXPECT_STREQ(numeric::EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(numeric::EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(numeric::EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(numeric::EUnderflow().what(), "Floating point underflow");
  EXPECT_EQ(ExpectFault<numeric::EZeroDivide>([] { return X(kOne) / Extended(); }), "Floating point division by zero");
}

// The last two bytes, 0x00 then 0x40, form the sign and exponent field 0x4000. The eight before
// them are the significand, least significant byte first. Bytes() must give back the same ten
// bytes.
TEST(ExtendedConstruction, FromTenBytes) {
  // 3.8416 rounded to the format, least significant byte first.
  const Extended c = Extended::FromBytes({0xBC, 0x05, 0x12, 0x14, 0x3F, 0xC6, 0xDC, 0xF5, 0x00, 0x40});
  EXPECT_EQ(Hex(c), "4000:F5DCC63F141205BC");
  EXPECT_EQ(c.Bytes(), (std::array<std::uint8_t, 10>{0xBC, 0x05, 0x12, 0x14, 0x3F, 0xC6, 0xDC, 0xF5, 0x00, 0x40}));
}

// INT32_MAX, 2^31 - 1, fills 31 significand bits under exponent 0x401D. The smallest single
// denormal, 2^-149, becomes a normal extended value with exponent 0x3FFF - 149 = 0x3F6A.
TEST(ExtendedConstruction, FromIntegersAndSingles) {
  const struct {
    Extended value;
    const char* bits;
  } cases[] = {
      {Extended::FromInt(0), "0000:0000000000000000"},
      {Extended::FromInt(1), kOne},
      {Extended::FromInt(-10), "C002:A000000000000000"},
      {Extended::FromInt(INT32_MIN), "C01E:8000000000000000"},
      {Extended::FromInt(INT32_MAX), "401D:FFFFFFFE00000000"},
      {Extended::FromSingleBits(0x42C80000), "4005:C800000000000000"},  // 100
      {Extended::FromSingleBits(0x3F000000), "3FFE:8000000000000000"},  // 0.5
      {Extended::FromSingleBits(0x80000000), "8000:0000000000000000"},
      {Extended::FromSingleBits(0x00000001), "3F6A:8000000000000000"},  // smallest denormal single, 2^-149
      {Extended::FromSingleBits(0xFF800000), "FFFF:8000000000000000"},
      {Extended::FromSingleBits(0x7FC00000), "7FFF:C000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(c.value), c.bits);
  // A quiet single NaN (0x7FC00000 above) converts, but a signalling one raises EInvalidOp.
  EXPECT_THROW(Extended::FromSingleBits(0x7F800001), numeric::EInvalidOp);  // signalling NaN
}

// Minus and plus zero compare equal and neither is less. A pseudo-denormal equals the smallest
// normal with the same significand. Any comparison with a NaN, equality included, raises
// EInvalidOp instead of returning false.
TEST(ExtendedComparison, OrdersValuesAsTheUnitDoes) {
  const Extended minusTwo = X("C000:8000000000000000"), one = X(kOne), smallest = X("0000:0000000000000001");
  const Extended plusZero = X("0000:0000000000000000"), minusZero = X("8000:0000000000000000");
  const Extended infinity = X("7FFF:8000000000000000");
  EXPECT_TRUE(minusTwo < one);
  EXPECT_TRUE(-infinity < minusTwo);
  EXPECT_TRUE(plusZero < smallest);
  EXPECT_TRUE(-smallest < minusZero);
  EXPECT_TRUE(one < infinity);
  EXPECT_FALSE(one < one);
  EXPECT_TRUE(plusZero == minusZero);
  EXPECT_FALSE(plusZero < minusZero);
  EXPECT_TRUE(minusTwo * minusTwo > one);
  EXPECT_TRUE(X("0000:8000000000000000") == X("0001:8000000000000000"));
  EXPECT_THROW((void)(X("7FFF:C000000000000000") < one), numeric::EInvalidOp);
  EXPECT_THROW((void)(one == X("7FFF:C000000000000000")), numeric::EInvalidOp);
}

}  // namespace
