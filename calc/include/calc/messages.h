// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace calc {

// Every message on standard error starts with the program's name.
inline constexpr std::string_view kMessagePrefix = "samplesize-calc: ";

// `samplesize-calc: <text>` and a line break.
std::string MessageLine(std::string_view text);

// `samplesize-calc: line <line>: <text>` and a line break, appended to `messages`.
void AppendLineMessage(std::string& messages, std::int64_t line, std::string_view text);

// Why a batch stopped on an error that is no arithmetic fault, as a message line.
std::string UnexpectedErrorMessage(std::exception_ptr error);

}  // namespace calc
