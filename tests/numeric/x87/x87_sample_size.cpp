// SPDX-License-Identifier: MIT
#include "x87_sample_size.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace x87_replica {

// Only on x86-64 is long double ten bytes wide; elsewhere this is never called.
void BytesOf(long double value, std::uint8_t (&bytes)[10]) {
  // Zeroing first means that where long double is narrower than ten bytes, the bytes not copied
  // read as zero.
  std::memset(bytes, 0, sizeof bytes);
  std::memcpy(bytes, &value, sizeof value < sizeof bytes ? sizeof value : sizeof bytes);
}

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// Carries the fault a flag stood for out of nested arithmetic to the catch in ParseDecimal or
// Outcome, which returns it instead.
struct Raised {
  Fault fault;
};

using x87::Opaque;

inline void ThrowOnFlags() {
  // Flags stay raised until cleared, so this throws at the first operation after the last clear
  // that raised invalid, divide-by-zero or overflow; inexact and underflow are not tested and
  // never throw.
  const Fault fault = x87::RaisedFault();
  if (fault != Fault::None) throw Raised{fault};
}

inline long double Mul(long double a, long double b) {
  const long double r = Opaque(Opaque(a) * Opaque(b));
  ThrowOnFlags();
  return r;
}
inline long double Div(long double a, long double b) {
  const long double r = Opaque(Opaque(a) / Opaque(b));
  ThrowOnFlags();
  return r;
}
inline long double Add(long double a, long double b) {
  const long double r = Opaque(Opaque(a) + Opaque(b));
  ThrowOnFlags();
  return r;
}
inline long double Sub(long double a, long double b) {
  const long double r = Opaque(Opaque(a) - Opaque(b));
  ThrowOnFlags();
  return r;
}

// Powers of ten, each the nearest long double (the C library's conversion rounds
// correctly).
struct PowerTables {
  long double small[32];
  long double middle[16];
  long double large[10];
  // Built once; each entry is "1e<exponent>" converted by strtold, so middle[0] and large[0] are
  // 1, and the longest text, "1e4608", fits the 16-byte buffer.
  PowerTables() {
    char text[16];
    for (int i = 0; i < 32; ++i) small[i] = Power(text, sizeof text, i);
    for (int j = 0; j < 16; ++j) middle[j] = Power(text, sizeof text, 32 * j);
    for (int m = 0; m < 10; ++m) large[m] = Power(text, sizeof text, 512 * m);
  }
  static long double Power(char* text, std::size_t size, int exponent) {
    std::snprintf(text, size, "1e%d", exponent);
    return std::strtold(text, nullptr);
  }
};

const PowerTables& Tables() {
  // A function-local static built on the first call; ParseDecimal and Outcome call Tables() before
  // clearing the flags, so any flag the conversions leave is cleared before the arithmetic whose
  // flags are tested.
  static const PowerTables tables;
  return tables;
}

long double Scale(long double v, std::int32_t n) {
  // n = 0 returns v untouched; at or beyond ±5120 the result is +inf or 0 whatever v is, without
  // any multiplication.
  if (n == 0) return v;
  if (n >= 5120) return __builtin_infl();
  if (n <= -5120) return 0.0L;
  const PowerTables& t = Tables();
  const std::int32_t m = n < 0 ? -n : n;
  // |n| splits into three table indices: for n = 1000, 1000 % 32 = 8, (1000 / 32) % 16 = 15 and
  // 1000 / 512 = 1, giving 10^8 · 10^480 · 10^512; n > -5120 here, so -n cannot overflow, and m <
  // 5120 keeps m / 512 within the ten large entries.
  const long double factors[3] = {t.small[m % 32], t.middle[(m / 32) % 16], t.large[m / 512]};
  const bool used[3] = {true, (m / 32) % 16 != 0, m / 512 != 0};
  for (int i = 0; i < 3; ++i) {
    // The small factor is always applied (10^0 = 1 is exact), the others only when their index is
    // non-zero; each step is a checked multiply or divide, so an overflow is reported at the step
    // that leaves the range.
    if (used[i]) v = n > 0 ? Mul(v, factors[i]) : Div(v, factors[i]);
  }
  return v;
}

// A cursor over the text; `Position()` is 1-based.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return index_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[index_]; }
  bool Take(char a, char b) {
    if (AtEnd() || (text_[index_] != a && text_[index_] != b)) return false;
    ++index_;
    return true;
  }
  bool PeekDigit() const { return !AtEnd() && text_[index_] >= '0' && text_[index_] <= '9'; }
  // Call only after PeekDigit has returned true; this reads without a bounds check.
  int TakeDigit() { return text_[index_++] - '0'; }
  void Skip() { ++index_; }
  // At the end of the text this is length + 1, so an error found at the end still gives a non-zero
  // position.
  std::int32_t Position() const { return static_cast<std::int32_t>(index_ + 1); }

 private:
  std::string_view text_;
  std::size_t index_ = 0;
};

ParseOutcome Parse(std::string_view text) {
  Cursor c(text);
  long double a = 0.0L;
  while (c.Peek() == ' ' && !c.AtEnd()) c.Skip();
  bool negative = false;
  if (c.Peek() == '-') negative = true;
  c.Take('+', '-');
  // Empty text, blank text or a bare sign ends here with the error at the position after it;
  // errorPosition is 0 only on success.
  if (c.AtEnd()) return {a, c.Position(), Fault::None};

  long long afterPoint = 0;
  bool point = false;
  for (;;) {
    if (c.PeekDigit()) {
      const int d = c.TakeDigit();
      // Digits accumulate as a = a·10 + d in checked long double steps, so past 64 bits each step
      // rounds and a long enough digit run can overflow; afterPoint counts the digits after the
      // point, so "12.5e1" gives a = 125 and afterPoint = 1.
      a = Mul(a, 10.0L);
      a = Add(a, static_cast<long double>(d));
      if (point) ++afterPoint;
    } else if (!point && c.Peek() == '.' && !c.AtEnd()) {
      point = true;
      c.Skip();
    } else {
      break;
    }
  }
  long long exponent = 0;
  if (c.Take('e', 'E')) {
    const bool negativeExponent = c.Peek() == '-';
    c.Take('+', '-');
    // An e with no digit after it (or after its sign) is an error at the first non-digit.
    if (!c.PeekDigit()) return {a, c.Position(), Fault::None};
    while (c.PeekDigit()) {
      const int d = c.TakeDigit();
      // Accumulation stops once exponent reaches 10^17; later digits are still consumed but
      // ignored, so the value cannot overflow long long.
      if (exponent < 100000000000000000LL) exponent = exponent * 10 + d;  // same saturation as the core
    }
    if (negativeExponent) exponent = -exponent;
  }
  // Any unconsumed character, such as a second point or trailing text, is an error at its own
  // position.
  if (!c.AtEnd()) return {a, c.Position(), Fault::None};
  // The scale is the written exponent minus the digits after the point, clamped to int32; for
  // "12.5e1", n = 1 - 1 = 0 and the value is 125.
  long long n = exponent - afterPoint;
  if (n > 2147483647LL) n = 2147483647LL;
  if (n < -2147483648LL) n = -2147483648LL;
  long double value = Scale(a, static_cast<std::int32_t>(n));
  // The sign is applied after scaling, so "-0" gives negative zero.
  if (negative) value = -value;
  return {value, 0, Fault::None};
}

// The six-byte store, done on the bits of the long double: rounds to 40 bits on the
// highest dropped bit, gives zero below the range, overflows above it.
long double StoreSixByte(long double x) {
  std::uint8_t bytes[10];
  std::memcpy(bytes, &x, sizeof bytes);
  std::uint64_t significand;
  // Bytes 0 to 7 hold the 64-bit significand and bytes 8 and 9 the 15-bit exponent and the sign
  // bit, least significant first.
  std::memcpy(&significand, bytes, 8);
  const unsigned signExponent = bytes[8] | (bytes[9] << 8);
  int exponent = static_cast<int>(signExponent & 0x7FFF);
  std::uint64_t k = significand >> 24;
  // Keeps the top 40 significand bits and adds one when bit 23, the highest dropped bit, is set,
  // so halfway cases round away from zero in magnitude.
  if ((significand >> 23) & 1) ++k;
  // A carry out of all ones gives 2^40; halving it and raising the exponent gives the same value,
  // so an all-ones significand becomes a leading 1 followed by zeros, one binade up.
  if (k == (std::uint64_t{1} << 40)) {
    k >>= 1;
    ++exponent;
  }
  if (exponent - 16254 <= 0) return 0.0L;
  if (exponent - 16254 >= 256) throw Raised{Fault::Overflow};
  const std::uint64_t rounded = k << 24;
  // The rounded bits go back with bits 0 to 23 cleared, the exponent rewritten and the original
  // sign kept.
  std::memcpy(bytes, &rounded, 8);
  bytes[8] = static_cast<std::uint8_t>(exponent);
  bytes[9] = static_cast<std::uint8_t>(((exponent >> 8) & 0x7F) | (signExponent & 0x8000 ? 0x80 : 0));
  long double stored;
  std::memcpy(&stored, bytes, sizeof bytes);
  return stored;
}

// The x87 store to a 32-bit integer: rounds by the control word (nearest even) and
// raises the invalid-operation flag outside the range, for infinities and NaNs.
std::int32_t RoundToInt32(long double x) {
  std::int32_t result;
  __asm__ volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
  ThrowOnFlags();
  return result;
}

const long double kConfidenceFactor = [] {
  // The default factor, set from its ten raw bytes in memory order (low significand byte first,
  // sign and exponent last) and copied into each Calculation.
  const std::uint8_t bytes[10] = {0xBC, 0x05, 0x12, 0x14, 0x3F, 0xC6, 0xDC, 0xF5, 0x00, 0x40};
  long double c;
  std::memcpy(&c, bytes, sizeof bytes);
  return c;
}();

// The same store with the rounding control set to up, toward +infinity.
std::int32_t RoundUpToInt32(long double x) {
  // The rounding mode is restored before ThrowOnFlags, so a fault cannot leave the upward mode in
  // place.
  const int mode = std::fegetround();
  std::fesetround(FE_UPWARD);
  std::int32_t result;
  __asm__ volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
  std::fesetround(mode);
  ThrowOnFlags();
  return result;
}

struct Calculation {
  std::string result;
  long double confidenceFactor = kConfidenceFactor;
  bool roundUp = false;

  long double StoreTyped(std::string_view text) {
    const ParseOutcome parsed = Parse(text);
    // The six-byte store runs before the error check, so its overflow is raised even for text that
    // is then marked ERROR.
    const long double stored = StoreSixByte(parsed.value);
    if (parsed.errorPosition != 0) result = "ERROR";
    return stored;
  }

  void Run(std::string_view nText, std::string_view pText, std::string_view eText, std::string_view dText) {
    result.clear();
    const long double n = StoreTyped(nText);
    const long double p = StoreTyped(pText);
    const long double e = StoreTyped(eText);
    // The design-effect text is parsed without StoreTyped, so a syntax error in it does not set
    // ERROR and its partly parsed value is used.
    const long double d = StoreSixByte(Parse(dText).value);
    // All four texts are parsed and stored before this check, so a fault in a later field ends the
    // run with result already set to ERROR.
    if (result == "ERROR") return;
    const long double q = StoreSixByte(Sub(100.0f, p));
    // x = d·(q·(p·c)) with q = 100 - p, computed innermost first and stored to six bytes like the
    // inputs; e² and x/n + e² stay at full precision, and only the final quotient is stored again.
    const long double x = StoreSixByte(Mul(d, Mul(q, Mul(p, confidenceFactor))));
    const long double e2 = Mul(e, e);
    const long double s = Add(Div(x, n), e2);
    const long double size = StoreSixByte(Div(x, s));
    char digits[16];
    // The integer store rounds to nearest even or, when roundUp is set, upward; the 16-byte buffer
    // holds any int32, and at most the first ten characters are kept.
    std::snprintf(digits, sizeof digits, "%d", roundUp ? RoundUpToInt32(size) : RoundToInt32(size));
    result = std::string(digits).substr(0, 10);
  }
};

}  // namespace

ParseOutcome ParseDecimal(std::string_view text) {
  // Building the tables before clearing the flags leaves only flags raised by the parse itself.
  Tables();
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    return Parse(text);
  } catch (const Raised& raised) {
    // Flags are cleared again after a fault so the next call starts clean; a faulted parse returns
    // value 0 and position 0 along with the fault.
    std::feclearexcept(FE_ALL_EXCEPT);
    return {0.0L, 0, raised.fault};
  }
}

namespace {

// Runs the replica's calculation with the unit's flags cleared before and after.
CalculationOutcome Outcome(Calculation& calculation, std::string_view populationText, std::string_view prevalenceText,
                           std::string_view maximumErrorText, std::string_view designEffectText) {
  Tables();
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    calculation.Run(populationText, prevalenceText, maximumErrorText, designEffectText);
  } catch (const Raised& raised) {
    std::feclearexcept(FE_ALL_EXCEPT);
    return {calculation.result, raised.fault};
  }
  return {calculation.result, Fault::None};
}

}  // namespace

CalculationOutcome CalculateSampleSize(std::string_view populationText, std::string_view prevalenceText,
                                       std::string_view maximumErrorText, std::string_view designEffectText) {
  // Runs with the default factor and rounds the final store to nearest.
  Calculation calculation;
  return Outcome(calculation, populationText, prevalenceText, maximumErrorText, designEffectText);
}

CalculationOutcome PlanSampleSize(std::string_view populationText, std::string_view prevalenceText,
                                  std::string_view maximumErrorText, std::string_view designEffectText,
                                  long double confidenceFactor, bool roundUp) {
  Calculation calculation;
  // Same as CalculateSampleSize, but the caller chooses the factor and whether the final store
  // rounds upward.
  calculation.confidenceFactor = confidenceFactor;
  calculation.roundUp = roundUp;
  return Outcome(calculation, populationText, prevalenceText, maximumErrorText, designEffectText);
}

#else

// Without the x87 branch, each entry point only throws logic_error.
ParseOutcome ParseDecimal(std::string_view) { throw std::logic_error("no x87 unit on this target"); }

CalculationOutcome CalculateSampleSize(std::string_view, std::string_view, std::string_view, std::string_view) {
  throw std::logic_error("no x87 unit on this target");
}

CalculationOutcome PlanSampleSize(std::string_view, std::string_view, std::string_view, std::string_view,
                                  long double, bool) {
  throw std::logic_error("no x87 unit on this target");
}

#endif

}  // namespace x87_replica
