// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

// The columns a calculation adds, in the order they are written.
enum class Column : std::uint8_t {
  kEffectiveSampleSize,
  kComputedDesignEffect,
  kSampleSize,
  kClustersNeeded,
  kPerCluster,
  kTotal,
  kInvite,
  kMarginOfError,
  kFault,
};
inline constexpr std::size_t kColumnCount = 9;

// "effective_sample_size", ... "fault": the one list of the added columns' names.
std::string_view ColumnName(Column column);

// A set of added columns; iterated in the order above.
class ColumnSet {
 public:
  constexpr ColumnSet() = default;
  constexpr ColumnSet& Add(Column column) {
    bits_ = static_cast<std::uint16_t>(bits_ | Bit(column));
    return *this;
  }
  constexpr bool Has(Column column) const { return (bits_ & Bit(column)) != 0; }
  constexpr ColumnSet With(ColumnSet other) const { return FromBits(bits_ | other.bits_); }
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if ((bits_ >> i) & 1) visit(static_cast<Column>(i));
    }
  }

 private:
  static constexpr std::uint16_t Bit(Column column) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(column)); }
  static constexpr ColumnSet FromBits(unsigned bits) {
    ColumnSet set;
    set.bits_ = static_cast<std::uint16_t>(bits);
    return set;
  }
  std::uint16_t bits_ = 0;
};

}  // namespace calc
