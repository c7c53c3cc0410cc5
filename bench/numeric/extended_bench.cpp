// SPDX-License-Identifier: MIT
// The software extended arithmetic beside the hardware's long double, on the same
// operands: ordinary normal values of the magnitudes a sample-size calculation meets.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "numeric/extended.h"
#include "numeric/six_byte_real.h"

namespace {

using numeric::Extended;

// Every timed iteration runs all 1024 pairs, which is why items processed is iterations times
// kPairs.
constexpr std::size_t kPairs = 1024;

// Parallel arrays: x[i] and y[i] hold the bytes of a[i] and b[i] as long doubles, so both sides
// use the same operands.
struct Operands {
  std::vector<Extended> a, b;
  std::vector<long double> x, y;
};

// Copies the Extended's bytes into a long double, no more than the smaller of the two sizes, and
// leaves any remaining bytes of value zero.
long double AsLongDouble(Extended e) {
  long double value = 0;
  const auto bytes = e.Bytes();
  std::memcpy(&value, bytes.data(), sizeof value < bytes.size() ? sizeof value : bytes.size());
  return value;
}

const Operands& TheOperands() {
  // Built once, on first use, from the fixed seed 42, so every run and every benchmark measures
  // the same operands.
  static const Operands operands = [] {
    Operands o;
    std::mt19937_64 random(42);
    for (std::size_t i = 0; i < kPairs; ++i) {
      for (auto* side : {&o.a, &o.b}) {
        // Exponents run from 20 below the bias to 19 above it, giving magnitudes from about 2^-20
        // up to below 2^20. The sign and significand bits are random, and kIntegerBit is always
        // set.
        const auto exponent = static_cast<std::uint16_t>(Extended::kBias - 20 + random() % 40);
        side->push_back(Extended::FromFields(random() % 2 != 0, exponent, random() | Extended::kIntegerBit));
      }
      o.x.push_back(AsLongDouble(o.a.back()));
      o.y.push_back(AsLongDouble(o.b.back()));
    }
    return o;
  }();
  return operands;
}

template <typename Op>
void Software(benchmark::State& state, Op op) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    // DoNotOptimize on each result keeps the operation from being removed as unused.
    for (std::size_t i = 0; i < kPairs; ++i) benchmark::DoNotOptimize(op(o.a[i], o.b[i]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairs));
}

template <typename Op>
void Hardware(benchmark::State& state, Op op) {
  const Operands& o = TheOperands();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPairs; ++i) benchmark::DoNotOptimize(op(o.x[i], o.y[i]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairs));
}

void SoftwareAdd(benchmark::State& s) { Software(s, [](Extended a, Extended b) { return a + b; }); }
void SoftwareSubtract(benchmark::State& s) { Software(s, [](Extended a, Extended b) { return a - b; }); }
void SoftwareMultiply(benchmark::State& s) { Software(s, [](Extended a, Extended b) { return a * b; }); }
void SoftwareDivide(benchmark::State& s) { Software(s, [](Extended a, Extended b) { return a / b; }); }
// The square root of the first operand's magnitude.
void SoftwareSquareRoot(benchmark::State& s) {
  Software(s, [](Extended a, Extended) { return numeric::SquareRoot(a.Abs()); });
}
// Narrows the first operand to a six-byte real; the second operand is ignored.
void SoftwareToSixByteReal(benchmark::State& s) {
  Software(s, [](Extended a, Extended) { return numeric::ToSixByteReal(a); });
}
void HardwareAdd(benchmark::State& s) { Hardware(s, [](long double a, long double b) { return a + b; }); }
void HardwareSubtract(benchmark::State& s) { Hardware(s, [](long double a, long double b) { return a - b; }); }
void HardwareMultiply(benchmark::State& s) { Hardware(s, [](long double a, long double b) { return a * b; }); }
void HardwareDivide(benchmark::State& s) { Hardware(s, [](long double a, long double b) { return a / b; }); }
void HardwareSquareRoot(benchmark::State& s) {
  // fabs matches the Abs on the software side, so both take roots of the same magnitudes.
  Hardware(s, [](long double a, long double) { return std::sqrt(std::fabs(a)); });
}
// The hardware's own narrowing store, the nearest thing it has to a six-byte store.
void HardwareStoreToDouble(benchmark::State& s) {
  Hardware(s, [](long double a, long double) { return static_cast<double>(a); });
}

// Registered in pairs, software before hardware, so each operation's two timings are listed
// together.
BENCHMARK(SoftwareAdd);
BENCHMARK(HardwareAdd);
BENCHMARK(SoftwareSubtract);
BENCHMARK(HardwareSubtract);
BENCHMARK(SoftwareMultiply);
BENCHMARK(HardwareMultiply);
BENCHMARK(SoftwareDivide);
BENCHMARK(HardwareDivide);
BENCHMARK(SoftwareSquareRoot);
BENCHMARK(HardwareSquareRoot);
BENCHMARK(SoftwareToSixByteReal);
BENCHMARK(HardwareStoreToDouble);

}  // namespace

BENCHMARK_MAIN();
