// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/result_text.h"
#include "toolkit/edit.h"

// The result text of a calculation, bound to an edit box: each write goes through the box's
// write rule, each read reads the box.
class EditResultText final : public numeric::ResultText {
 public:
  explicit EditResultText(toolkit::TEdit& edit) : edit_(edit) {}
  void Write(std::string_view text) override { edit_.SetText(text); }
  std::string Read() const override { return edit_.Text(); }

 private:
  toolkit::TEdit& edit_;
};
