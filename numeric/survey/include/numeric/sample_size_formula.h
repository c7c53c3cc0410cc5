// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended.h"
#include "numeric/six_byte_real.h"

namespace numeric {

// The stored inputs of a calculation.
struct SampleSizeInputs {
  SixByteReal population;    // N
  SixByteReal prevalence;    // P, percent
  SixByteReal maximumError;  // E, percent
  SixByteReal designEffect;  // D
};

// Every value the formula forms, in the order it forms them. The stores (q, x, n)
// are six-byte rounding points; the rest keep their full extended values.
struct SampleSizeSteps {
  SixByteReal complement;  // Q = 100 - P
  Extended t1;             // P × c
  Extended t2;             // Q × t1
  Extended t3;             // D × t2
  SixByteReal numerator;   // X
  Extended e2;             // E × E
  Extended r;              // X / N
  Extended s;              // r + e2
  Extended q;              // X / s
  SixByteReal n;           // the sample size before rounding
  std::int32_t i = 0;      // n rounded half to even
};

// c, the extended value nearest to 1.96² = 3.8416.
Extended ConfidenceFactor();

// n = X / (E² + X / N) with X = c · P · (100 − P) · D, in the fixed order and with
// the fixed stores of the calculation. Raises EOverflow (store of X or n),
// EZeroDivide or EInvalidOp (the two divisions) and EInvalidOp (rounding of n).
SampleSizeSteps EvaluateSampleSize(const SampleSizeInputs& inputs);

}  // namespace numeric
