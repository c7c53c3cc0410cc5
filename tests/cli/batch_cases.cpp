// SPDX-License-Identifier: MIT
#include "batch_cases.h"

namespace cli_test {

const BatchCase& SpreadsheetFile() {
  static const BatchCase kCase = {
      "spreadsheet file",
      "region,max_error,prevalence,population,note\r\n"
      "North,0.5,2,5000,\"Shops, schools and \"\"the market\"\"\r\nsecond line\"\r\n"
      "South,2,20,5488,\r\n"
      "East,0.5,2\r\n"
      "West,0.5,2,0,zero population\r\n"
      "\"Centre, old town\",0.5,2,abc,\r\n"
      "Hills,0.5,\"2\"x,5000,\r\n"
      "Lake,2,80,5488,\"\"\"quoted\"\"\"\r\n"
      "Coast,0.5,2,5000, padded \r\n",
      "region,max_error,prevalence,population,note,sample_size,fault\r\n"
      "North,0.5,2,5000,\"Shops, schools and \"\"the market\"\"\r\nsecond line\",1880,\r\n"
      "South,2,20,5488,,1200,\r\n"
      "West,0.5,2,0,zero population,,Floating point division by zero.\r\n"
      "\"Centre, old town\",0.5,2,abc,,ERROR,\r\n"
      "Lake,2,80,5488,\"\"\"quoted\"\"\",1200,\r\n"
      "Coast,0.5,2,5000,\" padded \",1880,\r\n",
      "samplesize-calc: line 5: malformed row: 3 fields where the header has 5\n"
      "samplesize-calc: line 8: malformed row: a quote is out of place in field 3\n",
      1};
  return kCase;
}

// The byte-order mark is kept, and the last line gets a line break. The blank line gives neither a
// row nor a message. An empty design_effect warns at position 1, and "1,5" at position 2 with
// 1880, as North above. A zero max_error and an overflow give faults. Warnings and faults leave
// the status 0.
const std::vector<BatchCase>& DesignEffectCases() {
  static const std::vector<BatchCase> kCases = {
      {"design effects, with a byte-order mark and no final line break",
       "\xEF\xBB\xBFpopulation,prevalence,max_error,design_effect\n"
       "5000,2,0.5,1.5\n"
       "5000,2,0.5,\n"
       "5000,2,0.5,\"1,5\"\n"
       "6174,90,1,2.5\n"
       "5000,2,0,\n"
       "abc,2,1e39,1.0\n"
       "\n"
       "5000,50,0.5,1.0",
       "\xEF\xBB\xBFpopulation,prevalence,max_error,design_effect,sample_size,fault\n"
       "5000,2,0.5,1.5,2373,\n"
       "5000,2,0.5,,0,\n"
       "5000,2,0.5,\"1,5\",1880,\n"
       "6174,90,1,2.5,3602,\n"
       "5000,2,0,,,Invalid floating point operation.\n"
       "abc,2,1e39,1.0,ERROR,Floating point overflow.\n"
       "5000,50,0.5,1.0,4424,\n",
       "samplesize-calc: line 3: warning: design_effect \"\" is not a number (position 1)\n"
       "samplesize-calc: line 4: warning: design_effect \"1,5\" is not a number (position 2)\n"
       "samplesize-calc: line 6: warning: design_effect \"\" is not a number (position 1)\n",
       0}};
  return kCases;
}

// Leading and trailing blanks stay in the text: "  5000" still gives 1880, and "5000 " gives
// ERROR. +2 and .5 are accepted. A quoted -5000 is written unquoted, and blank-padded fields are
// quoted.
const std::vector<BatchCase>& TextCases() {
  static const std::vector<BatchCase> kCases = {
      {"blanks are part of the text",
       "population,prevalence,max_error\n"
       "  5000,+2,.5\n"
       "5000 ,2,0.5\n"
       "\"-5000\",2,0.5\n",
       "population,prevalence,max_error,sample_size,fault\n"
       "\"  5000\",+2,.5,1880,\n"
       "\"5000 \",2,0.5,ERROR,\n"
       "-5000,2,0.5,7574,\n",
       "", 0}};
  return kCases;
}

const std::vector<BatchCase>& MalformedRowCases() {
  static const std::vector<BatchCase> kCases = {
      {"quote not closed at the end of the input",
       "population,prevalence,max_error\n"
       "5000,2,0.5\n"
       "5488,20,\"2\n"
       "5000,2,0.5\n",
       "population,prevalence,max_error,sample_size,fault\n"
       "5000,2,0.5,1880,\n",
       "samplesize-calc: line 3: malformed row: a quoted field is not closed at the end of the input\n", 1},
      {"lines counted through quoted line breaks and a broken quoted field",
       "population,prevalence,max_error,note\n"
       "5000,2,0.5,\"a\nb\"x\n"
       "5488,20,2,\"c\r\nd\ne\"\n"
       "1,2\n"
       "5000,2,0.5,last\n",
       "population,prevalence,max_error,note,sample_size,fault\n"
       "5488,20,2,\"c\r\nd\ne\",1200,\n"
       "5000,2,0.5,last,1880,\n",
       "samplesize-calc: line 2: malformed row: a quote is out of place in field 4\n"
       "samplesize-calc: line 7: malformed row: 2 fields where the header has 4\n",
       1},
      {"old-style CR line ends",
       "population,prevalence,max_error\r5000,2,0.5\r5000,2\r5488,20,2\r",
       "population,prevalence,max_error,sample_size,fault\r\n"
       "5000,2,0.5,1880,\r\n"
       "5488,20,2,1200,\r\n",
       "samplesize-calc: line 3: malformed row: 2 fields where the header has 3\n", 1},
      {"too many fields",
       "population,prevalence,max_error\n5000,2,0.5,1\n5000,2,0.5\n",
       "population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n",
       "samplesize-calc: line 2: malformed row: 4 fields where the header has 3\n", 1},
  };
  return kCases;
}

const std::vector<BatchCase>& LineEndCases() {
  static const std::vector<BatchCase> kCases = {
      {"CR LF throughout, CR LF and a lone CR in quotes, an empty line",
       "population,prevalence,max_error,note\r\n"
       "5000,2,0.5,\"a\r\nb\"\r\n"
       "5000,2,0.5,\"c\"x\r\n"
       "5488,20,2,\"\r\"\r\n"
       "1,2\r\n"
       "\r\n"
       "5000,2,0.5,end\r\n",
       "population,prevalence,max_error,note,sample_size,fault\r\n"
       "5000,2,0.5,\"a\r\nb\",1880,\r\n"
       "5488,20,2,\"\r\",1200,\r\n"
       "5000,2,0.5,end,1880,\r\n",
       "samplesize-calc: line 4: malformed row: a quote is out of place in field 4\n"
       "samplesize-calc: line 7: malformed row: 2 fields where the header has 4\n",
       1},
      {"CR throughout, a quoted CR and a quoted LF, a quote broken after a quoted line break",
       "population,prevalence,max_error,note\r"
       "5000,2,0.5,\"x\ry\"\r"
       "5000,2,0.5,\"p\nq\"z\r"
       "1,2\r"
       "5488,20,2,ok\r",
       "population,prevalence,max_error,note,sample_size,fault\r\n"
       "5000,2,0.5,\"x\ry\",1880,\r\n"
       "5488,20,2,ok,1200,\r\n",
       "samplesize-calc: line 4: malformed row: a quote is out of place in field 4\n"
       "samplesize-calc: line 6: malformed row: 2 fields where the header has 4\n",
       1},
      {"LF, CR LF and CR mixed, empty lines of each kind, a quote broken after a quoted CR",
       "population,prevalence,max_error,note\n"
       "\r\n"
       "5000,2,0.5,crlf\r\n"
       "\r"
       "5488,20,2,cr\r\n"
       "\n"
       "5000,2,0.5,\"a\r\"b\n"
       "1,2,3\n"
       "5000,2,0.5,\"\r\n\"\r\n",
       "population,prevalence,max_error,note,sample_size,fault\n"
       "5000,2,0.5,crlf,1880,\n"
       "5488,20,2,cr,1200,\n"
       "5000,2,0.5,\"\r\n\",1880,\n",
       "samplesize-calc: line 7: malformed row: a quote is out of place in field 4\n"
       "samplesize-calc: line 9: malformed row: 3 fields where the header has 4\n",
       1},
      {"misplaced quotes before CR LF, and one at the end of the input with no line end",
       "population,prevalence,max_error\n"
       "50\"00,2,0.5\r\n"
       "\"5000\",2,\"0.5\"x\r\n"
       "5488,20,2\n"
       "5000,2,\"0.5\"x",
       "population,prevalence,max_error,sample_size,fault\n"
       "5488,20,2,1200,\n",
       "samplesize-calc: line 2: malformed row: a quote is out of place in field 1\n"
       "samplesize-calc: line 3: malformed row: a quote is out of place in field 3\n"
       "samplesize-calc: line 5: malformed row: a quote is out of place in field 3\n",
       1},
      {"quoted line breaks at a field's ends; reading on after a broken quote stops inside quotes",
       "population,prevalence,max_error\n"
       "5000,2,\"0.5\r\n\r\n\"\n"
       "5000,2,\"\n0.5\"\n"
       "\"5000\"x,\"\r\n\",2\n"
       "1\n",
       "population,prevalence,max_error,sample_size,fault\n"
       "5000,2,\"0.5\r\n\r\n\",ERROR,\n"
       "5000,2,\"\n0.5\",ERROR,\n",
       "samplesize-calc: line 7: malformed row: a quote is out of place in field 1\n"
       "samplesize-calc: line 8: malformed row: a quoted field is not closed at the end of the input\n",
       1},
  };
  // Each group is returned by reference to one static vector, built on first use.
  return kCases;
}

const std::vector<BatchCase>& RefusedHeaderCases() {
  static const std::vector<BatchCase> kCases = {
      {"sample_size column",
       "population,prevalence,max_error,sample_size\n5000,2,0.5,1\n", "",
       "samplesize-calc: line 1: the input already has a column \"sample_size\", which the output adds; "
       "rename or remove it\n", 1},
      {"fault column",
       "fault,population,prevalence,max_error\n,5000,2,0.5\n", "",
       "samplesize-calc: line 1: the input already has a column \"fault\", which the output adds; "
       "rename or remove it\n", 1},
      {"no max_error column",
       "population,prevalence,maximum_error\n5000,2,0.5\n", "",
       "samplesize-calc: line 1: the header names no column \"max_error\" (it needs population, "
       "prevalence, max_error and optionally design_effect)\n", 1},
      {"a column twice",
       "population,prevalence,max_error,population\n5000,2,0.5,5000\n", "",
       "samplesize-calc: line 1: the column \"population\" appears twice\n", 1},
      {"header after blank lines, malformed",
       "\n\r\n\"population,prevalence,max_error\n", "",
       "samplesize-calc: line 3: the header row is malformed: a quoted field is not closed at the end of "
       "the input\n", 1},
      {"header with a misplaced quote", "population,prevalence,max\"error\n5000,2,0.5\n", "",
       "samplesize-calc: line 1: the header row is malformed: a quote is out of place in field 3\n", 1},
      {"empty input", "\n\n", "",
       "samplesize-calc: the input is empty; it needs a header row naming population, prevalence and "
       "max_error\n", 1},
      {"no bytes at all", "", "",
       "samplesize-calc: the input is empty; it needs a header row naming population, prevalence and "
       "max_error\n", 1},
  };
  return kCases;
}

// A header with no rows gives status 0. The names are written back with their blanks, quoted,
// followed by the two new columns, with CR LF kept.
const std::vector<BatchCase>& HeaderOnlyCases() {
  static const std::vector<BatchCase> kCases = {
      {"names with blanks around them", " population , prevalence,max_error\r\n",
       "\" population \",\" prevalence\",max_error,sample_size,fault\r\n", "", 0}};
  return kCases;
}

// 3 << 19 is 1572864 bytes, above the 1048576 limit, so the quoted row and the unquoted one are
// both refused. nearlyLongest is 1000000 bytes, and inside quotes its commas are no separators.
// That leaves a 4-field row of about 1000014 bytes, under the limit and written back quoted.
const BatchCase& OverlongRows() {
  static const BatchCase kCase = [] {
    const std::string longText(3 << 19, 'x');
    const std::string nearlyLongest = std::string(500000, ',') + std::string(500000, 'y');
    return BatchCase{"a field of 1.5 MiB",
                     "population,prevalence,max_error,note\n"
                     "5000,2,0.5,\"" + longText + "\"\n"
                     "5488,20,2," + longText + "\n"
                     "5000,2,0.5,\"" + nearlyLongest + "\"\n",
                     "population,prevalence,max_error,note,sample_size,fault\n"
                     "5000,2,0.5,\"" + nearlyLongest + "\",1880,\n",
                     "samplesize-calc: line 2: malformed row: the row has more than 1048576 bytes or 65536 fields\n"
                     "samplesize-calc: line 3: malformed row: the row has more than 1048576 bytes or 65536 fields\n",
                     1};
  }();
  return kCase;
}

// SpreadsheetFile comes first, then each group in the order listed. OverlongRows is not part of
// this set.
std::vector<BatchCase> SmallBatchCases() {
  std::vector<BatchCase> cases = {SpreadsheetFile()};
  for (const auto* group : {&DesignEffectCases(), &TextCases(), &MalformedRowCases(), &LineEndCases(),
                            &RefusedHeaderCases(), &HeaderOnlyCases()}) {
    cases.insert(cases.end(), group->begin(), group->end());
  }
  return cases;
}

}  // namespace cli_test
