// SPDX-License-Identifier: MIT
#include "calc/output_columns.h"

namespace calc {

namespace {

// The order must match the Column enum, because ColumnName indexes this array by the enum value.
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "effective_sample_size", "computed_design_effect", "sample_size", "clusters_needed", "per_cluster",
    "total",                 "invite",                 "margin_of_error", "fault",
};

}  // namespace

std::string_view ColumnName(Column column) { return kColumnNames[static_cast<std::size_t>(column)]; }

}  // namespace calc
