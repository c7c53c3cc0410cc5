// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace numeric {

// The text a calculation writes its result into and reads back. The dialog binds it
// to its result box; the command-line companion and the tests to a plain string.
class ResultText {
 public:
  virtual ~ResultText() = default;
  virtual void Write(std::string_view text) = 0;
  virtual std::string Read() const = 0;
};

class StringResultText final : public ResultText {
 public:
  void Write(std::string_view text) override { text_.assign(text); }
  std::string Read() const override { return text_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The same on a string that the caller keeps (a cell of an outcome, a page's output
// area), so that the text is where it is wanted when the calculation ends or faults,
// with no copy on the way.
class BoundResultText final : public ResultText {
 public:
  explicit BoundResultText(std::string& text) : text_(text) {}
  void Write(std::string_view text) override { text_.assign(text); }
  std::string Read() const override { return text_; }

 private:
  std::string& text_;
};

}  // namespace numeric
