// SPDX-License-Identifier: MIT
// The main of every GUI test program: the application object exists while the tests run
// (it is not created when the tests are only being listed).
#include <gtest/gtest.h>

#include "toolkit/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  toolkit::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
