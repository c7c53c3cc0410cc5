// SPDX-License-Identifier: MIT
#pragma once

// What the test oracles on the hardware's own 80-bit arithmetic share: whether this CPU
// has the x87 unit, the faults its flags stand for, and the same faults as our core
// raises them. On x86-64 `long double` is the x87 format, with 64-bit precision and
// rounding to nearest; its exceptions are masked, so a fault shows as a raised flag.

#include <cfenv>

#include "numeric/faults.h"

namespace x87 {

#if defined(__x86_64__) && defined(__GNUC__)
inline constexpr bool kAvailable = true;
#else
inline constexpr bool kAvailable = false;
#endif

enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

inline const char* Name(Fault f) {
  switch (f) {
    case Fault::None: return "none";
    case Fault::InvalidOp: return "EInvalidOp";
    case Fault::ZeroDivide: return "EZeroDivide";
    case Fault::Overflow: return "EOverflow";
  }
  return "?";
}

// The fault the flags raised since the last clear stand for, in the unit's priority.
inline Fault RaisedFault() {
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (flags & FE_INVALID) return Fault::InvalidOp;
  if (flags & FE_DIVBYZERO) return Fault::ZeroDivide;
  if (flags & FE_OVERFLOW) return Fault::Overflow;
  return Fault::None;
}

// The fault one of our operations raised, in the same terms.
template <typename Operation>
Fault FaultOf(Operation&& operation) {
  try {
    operation();
  } catch (const numeric::EInvalidOp&) {
    return Fault::InvalidOp;
  } catch (const numeric::EZeroDivide&) {
    return Fault::ZeroDivide;
  } catch (const numeric::EOverflow&) {
    return Fault::Overflow;
  }
  return Fault::None;
}

// Keeps the compiler from folding or moving a floating-point operation across the
// flag tests around it.
inline long double Opaque(long double x) {
#if defined(__GNUC__)
  __asm__ volatile("" : "+m"(x));
#endif
  return x;
}

}  // namespace x87
