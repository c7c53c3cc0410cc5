// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/handler_entry.h"

namespace toolkit {

// While it lives, faults are collected here instead of being shown in the fault box.
class FaultCapture {
 public:
  FaultCapture() {
    SetFaultReporter([this](const std::exception& fault) { messages.push_back(fault.what()); });
  }
  ~FaultCapture() {
    SetFaultReporter([](const std::exception& fault) { Application->ShowException(fault); });
  }
  FaultCapture(const FaultCapture&) = delete;
  FaultCapture& operator=(const FaultCapture&) = delete;

  std::vector<std::string> messages;
};

}  // namespace toolkit
