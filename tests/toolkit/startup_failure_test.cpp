// SPDX-License-Identifier: MIT
#include "toolkit/startup_failure.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/display_unavailable.h"
#include "toolkit/out_of_resources.h"

namespace toolkit {
namespace {

struct ErrorTextCase {
  const char* message;
  const char* text;
};

// The first line is "Exception <class> in module <module> at <address>." with the address in
// upper-case hex padded to eight digits, then a newline and the message. The message gets one full
// stop unless it already ends in one, so ')' and a trailing space get one too, and an empty
// message adds nothing.
TEST(ApplicationErrorText, NamesClassModuleAndAddressAndEndsTheMessageWithOneFullStop) {
  const ErrorTextCase cases[] = {
      {"Cannot connect to the display", "Exception EDisplayUnavailable in module samplesize at 0001A2F0.\n"
                                        "Cannot connect to the display."},
      {"Ends with one.", "Exception EDisplayUnavailable in module samplesize at 0001A2F0.\nEnds with one."},
      // Unlike the fault box, only a full stop keeps another away.
      {"Closed (twice)", "Exception EDisplayUnavailable in module samplesize at 0001A2F0.\nClosed (twice)."},
      {"Trailing space ", "Exception EDisplayUnavailable in module samplesize at 0001A2F0.\nTrailing space ."},
      {"", "Exception EDisplayUnavailable in module samplesize at 0001A2F0.\n"},
  };
  for (const ErrorTextCase& c : cases)
    EXPECT_EQ(ApplicationErrorText("EDisplayUnavailable", "samplesize", 0x1A2F0, c.message), c.text) << c.message;
  EXPECT_EQ(ApplicationErrorText("EZeroDivide", "ss", 0xDEADBEEF, "x"), "Exception EZeroDivide in module ss at DEADBEEF.\nx.");
  // A zero address still prints eight digits, and a one-letter class and module are taken as they
  // are.
  EXPECT_EQ(ApplicationErrorText("E", "m", 0, "x"), "Exception E in module m at 00000000.\nx.");
}

TEST(FaultClassName, NamesTheProgramsFaultsByTheirKind) {
  // FaultClassName gives the toolkit's own faults their class names.
  EXPECT_EQ(FaultClassName(EOutOfResources()), "EOutOfResources");
  EXPECT_EQ(FaultMessage(EOutOfResources()), "Not enough timers available");
  EXPECT_EQ(FaultClassName(EDisplayUnavailable()), "EDisplayUnavailable");
  EXPECT_EQ(FaultMessage(std::runtime_error("other")), "other");
  // A standard exception still gets a class name, though its exact text is left open; its message
  // is its what().
  EXPECT_FALSE(FaultClassName(std::runtime_error("other")).empty());
}

}  // namespace
}  // namespace toolkit
