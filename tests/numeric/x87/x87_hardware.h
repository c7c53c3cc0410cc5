// SPDX-License-Identifier: MIT
#pragma once

// The hardware's own 80-bit arithmetic, to compare ours against. On x86-64 `long double`
// is the x87 format and runs with 64-bit precision and rounding to nearest; its
// exceptions are masked, so a fault shows as a raised flag instead of a trap.

#include <array>
#include <cstdint>
#include <cstring>

#include "numeric/extended.h"
#include "x87_unit.h"

namespace x87 {

// The ten bytes of the x87 format; long double is that wide only where kAvailable holds.
constexpr std::size_t kLongDoubleBytes = sizeof(long double) < 10 ? sizeof(long double) : 10;

inline long double ToLongDouble(numeric::Extended x) {
  long double value = 0;
  const auto bytes = x.Bytes();
  std::memcpy(&value, bytes.data(), kLongDoubleBytes);
  return value;
}

inline numeric::Extended FromLongDouble(long double value) {
  std::array<std::uint8_t, 10> bytes{};
  std::memcpy(bytes.data(), &value, kLongDoubleBytes);
  return numeric::Extended::FromBytes(bytes);
}

struct Outcome {
  numeric::Extended value;
  Fault fault = Fault::None;
};

enum class Op { Add, Subtract, Multiply, Divide };

inline Outcome Hardware(Op op, numeric::Extended a, numeric::Extended b) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const long double x = Opaque(ToLongDouble(a));
  const long double y = Opaque(ToLongDouble(b));
  long double r = 0;
  switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Subtract: r = x - y; break;
    case Op::Multiply: r = x * y; break;
    case Op::Divide: r = x / y; break;
  }
  r = Opaque(r);
  return {FromLongDouble(r), RaisedFault()};
}

inline Outcome Ours(Op op, numeric::Extended a, numeric::Extended b) {
  Outcome outcome;
  outcome.fault = FaultOf([&] {
    switch (op) {
      case Op::Add: outcome.value = a + b; break;
      case Op::Subtract: outcome.value = a - b; break;
      case Op::Multiply: outcome.value = a * b; break;
      case Op::Divide: outcome.value = a / b; break;
    }
  });
  return outcome;
}

// The unit's own FSQRT, under a control word set for it (and restored after): precision
// 64 bits, rounding to nearest, every exception masked. Never called where kAvailable
// does not hold.
inline Outcome HardwareSquareRoot(numeric::Extended a) {
#if defined(__x86_64__) && defined(__GNUC__)
  std::uint16_t saved = 0;
  __asm__ volatile("fnstcw %0" : "=m"(saved));
  const std::uint16_t control = 0x037F;  // masks 0x3F, precision control 11, rounding 00
  __asm__ volatile("fldcw %0" : : "m"(control));
  std::feclearexcept(FE_ALL_EXCEPT);
  long double r = ToLongDouble(a);
  __asm__ volatile("fsqrt" : "+t"(r));
  const Fault fault = RaisedFault();
  __asm__ volatile("fldcw %0" : : "m"(saved));
  return {FromLongDouble(r), fault};
#else
  return {a, Fault::None};
#endif
}

inline Outcome OursSquareRoot(numeric::Extended a) {
  Outcome outcome;
  outcome.fault = FaultOf([&] { outcome.value = numeric::SquareRoot(a); });
  return outcome;
}

}  // namespace x87
