// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The error position of an input text as the calculation sees it (0: a number).
// Empty when reading the text overflows: the calculation faults there itself.
std::optional<std::int32_t> ErrorPosition(std::string_view text);

// `population "abc" is not a number (position 1)`
std::string NotANumber(std::string_view input, std::string_view text, std::int32_t position);

// The design-effect warning, when the text is not a number: the calculation still
// uses the value read from it, so the user is told.
std::optional<std::string> DesignEffectWarning(std::string_view text);

// A text in double quotes, with quotes, backslashes and control characters escaped
// so that a diagnostic stays on one line.
std::string Quoted(std::string_view text);

}  // namespace calc
