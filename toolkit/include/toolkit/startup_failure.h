// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace toolkit {

// The text shown for a fault that stops the program before its message loop runs:
// "Exception <class> in module <module> at <address>.\n<message>", the address as eight
// hexadecimal digits, and a full stop after the message unless it is empty or ends in one.
std::string ApplicationErrorText(std::string_view className, std::string_view moduleName,
                                 std::uint32_t address, std::string_view message);

// The fault's class name and message, for any exception the program may meet.
std::string FaultClassName(const std::exception& fault);
std::string FaultMessage(const std::exception& fault);

// Writes the start-up failure under the caption "Application Error" on standard error.
// `where` is a code address of the program at which the failure was met.
void WriteStartUpFailure(const std::exception& fault, const void* where);

// Reports the start-up failure: on standard error, and in a box as well, since the window
// system is up.
void ReportStartUpFailure(const std::exception& fault, const void* where);

// The code address of the caller's call site (for ReportStartUpFailure).
[[gnu::noinline]] const void* CallSite();

}  // namespace toolkit
