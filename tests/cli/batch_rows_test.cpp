// SPDX-License-Identifier: MIT
// RowBatch on its own: a row's output does not depend on how its fields were stored.
#include "batch/batch_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cli_test {
namespace {

// Rows of three fields: the population, the prevalence and the maximum error, in that order, with
// no design_effect column.
const calc::BatchColumns kColumns{3, 0, 1, 2, std::nullopt};

std::string Computed(const std::vector<std::vector<std::string_view>>& rows, bool withText) {
  calc::RowBatch batch;
  std::vector<std::string> texts;
  for (const std::vector<std::string_view>& fields : rows) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i != 0) text += ',';
      text += fields[i];
    }
    batch.AddRow(2, fields, withText ? std::string_view(text) : std::string_view());
    texts.push_back(std::move(text));  // the batch keeps its own copy
  }
  batch.Compute(kColumns, "\n");
  return batch.Output();
}

TEST(RowBatch, RowTextGivenOrNotGivesTheSameOutput) {
  const std::vector<std::vector<std::string_view>> rows = {
      {"5000", "2", "0.5"}, {" 5000", "2", "0.5"}, {"5000\t", "2", ".5"}, {"", "x", ""}, {"\t", " ", "1"}};
  const std::string output = Computed(rows, true);
  EXPECT_EQ(output, Computed(rows, false));
  std::vector<std::string_view> starts;
  // Steps through the output one line at a time and keeps each line's text up to its first comma,
  // which is the first field as written back: " 5000" comes back as "\" 5000\"", and the empty
  // field stays empty.
  for (std::string_view rest = output; !rest.empty(); rest.remove_prefix(rest.find('\n') + 1)) {
    starts.push_back(rest.substr(0, rest.find(',')));
  }
  EXPECT_EQ(starts, (std::vector<std::string_view>{"5000", "\" 5000\"", "\"5000\t\"", "", "\"\t\""}));
}

TEST(RowBatch, FieldsThatNeedQuotesAreQuotedWithoutRowText) {
  // A comma or a line break inside a field makes it quoted, and the quotes in "x" are doubled.
  const std::string output = Computed({{"a,b", "2", "\"x\""}, {"a\nb", "2", "1"}}, false);
  EXPECT_TRUE(output.starts_with("\"a,b\",2,\"\"\"x\"\"\","));
  EXPECT_NE(output.find("\n\"a\nb\",2,1,"), std::string::npos);
}

}  // namespace
}  // namespace cli_test
