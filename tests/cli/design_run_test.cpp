// SPDX-License-Identifier: MIT
// samplesize-calc's survey designs: cluster samples, relative precision, the coverage
// rule and the margin a sample buys, through every mode; the published values of
// epiR's examples and the WHO coverage manual, each with its whole command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "calc/option_inputs.h"
#include "program_run.h"
#include "run_cases.h"

namespace cli_test {
namespace {

// epiR 2.0.94's documented examples (epi.ssclus2estb, epi.sssimpleestb with relative
// error), rounded up; "1e30" is no population limit. Columns: computed design effect,
// sample size, clusters needed, total.
TEST(DesignRun, ReproducesEpiRsExamples) {
  // Each case gives the arguments, the expected standard output, the expected standard error and
  // the exit code; the positional arguments are population, prevalence, maximum error and an
  // optional design effect. The printed design effect equals 1 + (cluster size − 1) × icc, e.g. 1
  // + 19 × 0.02 = 1.38. Clusters needed is the sample over the cluster size rounded up: 986 / 10
  // gives 99 clusters, 990 in all. In the last case 676 / 30 rounds up to 23 per cluster, 690 in
  // all.
  ExpectRuns({
      {{"--round", "up", "--icc", "0.02", "--cluster-size", "20", "1e30", "20", "5"}, "1.38 340 17 340\n", "", 0},
      {{"--round", "up", "--error", "relative", "--icc", "0.09", "--cluster-size", "10", "1e30", "15", "20"},
       "1.81 986 99 990\n", "", 0},
      {{"--round", "up", "--confidence", "90", "--error", "relative", "--icc", "0.2", "--cluster-size", "75", "1e30",
        "46", "10"},
       "15.8 5019 67 5025\n", "", 0},
      {{"--round", "up", "--error", "relative", "1e30", "15", "20"}, "545\n", "", 0},
      {{"--round", "up", "--error", "relative", "4000", "15", "20"}, "480\n", "", 0},
      // A SMART-style plan: 30 clusters at a design effect of 1.5, rounded to nearest.
      {{"--clusters", "30", "1e30", "12", "3", "1.5"}, "676 23 690\n", "", 0},
  });
}

// The WHO Vaccination Coverage Cluster Surveys Reference Manual (2018): Table B-1 at
// 95 % (effective size, then sample size), and Example 1 of its section 2.7.3.
TEST(DesignRun, ReproducesTheCoverageManualsTables) {
  // Each row is a maximum error and then the sizes for the six prevalences, in order. Without
  // --icc the coverage method prints the effective size and the sample size as the same number, so
  // each expected line repeats one size.
  const std::vector<std::pair<std::string, std::vector<int>>> table = {
      {"3", {354, 518, 663, 788, 892, 1097}},
      {"5", {162, 216, 265, 306, 340, 401}},
      {"10", {70, 70, 80, 88, 95, 103}},
  };
  const std::vector<std::string> prevalences = {"5", "10", "15", "20", "25", "50"};
  std::vector<RunCase> cases;
  // Three errors times six prevalences give eighteen cases.
  for (const auto& [error, sizes] : table) {
    for (std::size_t i = 0; i < prevalences.size(); ++i) {
      const std::string size = std::to_string(sizes[i]);
      cases.push_back({{"--method", "coverage", "1e30", prevalences[i], error}, size + " " + size + "\n", "", 0});
    }
  }
  // Prevalence 75 is expected to give the same 340 as prevalence 25 at a 5 % error.
  cases.push_back({{"--method", "coverage", "1e30", "75", "5"}, "340 340\n", "", 0});
  // The design effect is 1 + 6 × 0.3333 = 2.9998. Then 103 × 2.9998 rounds up to 309, which needs
  // 45 clusters of 7, a total of 315.
  cases.push_back({{"--method", "coverage", "--icc", "0.3333", "--cluster-size", "7", "1e30", "50", "10"},
                   "103 2.9998 309 45 315\n", "", 0});
  ExpectRuns(cases);
}

TEST(DesignRun, MarginOfErrorThatASampleBuys) {
  // Under --margin the third positional argument is the sample size. 1880 gives 0.50 and one fewer
  // gives 0.51, and at zero decimals 0.50 prints as 1. A sample equal to the population, or a
  // prevalence of 0, gives 0.00. With the cluster design, 340 at 20 % gives back the 5.00 that the
  // first design example needed 340 for. An unreadable population prints ERROR and exits with 1.
  ExpectRuns({
      {{"--margin", "5000", "2", "1880"}, "0.50\n", "", 0},
      {{"--margin", "5000", "2", "1879"}, "0.51\n", "", 0},
      {{"--margin", "--decimals", "0", "5000", "2", "1880"}, "1\n", "", 0},
      {{"--margin", "5000", "2", "5000"}, "0.00\n", "", 0},  // a census
      {{"--margin", "5000", "0", "10"}, "0.00\n", "", 0},
      {{"--margin", "--icc", "0.02", "--cluster-size", "20", "1e30", "20", "340"}, "1.38 5.00\n", "", 0},
      {{"--margin", "abc", "2", "1880"}, "ERROR\n", "samplesize-calc: population \"abc\" is not a number (position 1)\n", 1},
      {{"--margin", "--csv", "5000", "2", "1880"}, "margin_of_error,fault\n0.50,\n", "", 0},
  });
}

TEST(DesignRun, CsvGoesWithSingleRuns) {
  // The CSV header always ends in a fault column, and --response-rate adds invite, here 1880 / 0.8
  // = 2350. An unreadable value puts ERROR in sample_size and exits with 1. A computation fault
  // leaves sample_size empty, puts the message both in fault and on standard error, and exits with
  // 2.
  ExpectRuns({
      {{"--csv", "5000", "2", "0.5"}, "sample_size,fault\n1880,\n", "", 0},
      {{"--csv", "--response-rate", "80", "5000", "2", "0.5"}, "sample_size,invite,fault\n1880,2350,\n", "", 0},
      {{"--csv", "abc", "2", "0.5"}, "sample_size,fault\nERROR,\n",
       "samplesize-calc: population \"abc\" is not a number (position 1)\n", 1},
      {{"--csv", "0", "2", "0.5"}, "sample_size,fault\n,Floating point division by zero.\n",
       "samplesize-calc: Floating point division by zero.\n", 2},
  });
}

// Bad values and refused combinations: the problem on the first line of standard
// error, then the usage; nothing on standard output; exit 64.
TEST(DesignRun, EveryBadValueAndRefusedCombinationIsAUsageError) {
  // Each case gives the arguments and the expected first line of standard error. The cases cover
  // ranges, options that need each other and options refused together; in a grid list each value
  // is checked, so "0.1,2" reports the 2.
  const std::vector<UsageCase> cases = {
      {{"--error", "percent", "5000", "2", "0.5"}, "error percent is not one of absolute, relative"},
      {{"--method", "Wald", "5000", "2", "0.5"}, "method Wald is not one of wald, coverage"},
      {{"--icc", "1.5", "--cluster-size", "5", "5000", "2", "0.5"}, "icc 1.5 is not a number from 0 to 1"},
      {{"--icc", "-0.1", "--cluster-size", "5", "5000", "2", "0.5"}, "icc -0.1 is not a number from 0 to 1"},
      {{"--icc", "x", "--cluster-size", "5", "5000", "2", "0.5"}, "icc x is not a number from 0 to 1"},
      {{"--icc", "0.1", "--cluster-size", "0", "5000", "2", "0.5"},
       "cluster size 0 is not a whole number from 1 to 1000000"},
      {{"--icc", "0.1", "--cluster-size", "2.5", "5000", "2", "0.5"},
       "cluster size 2.5 is not a whole number from 1 to 1000000"},
      {{"--icc", "0.1", "--cluster-size", "5", "--cluster-cv", "11", "5000", "2", "0.5"},
       "cluster cv 11 is not a number from 0 to 10"},
      {{"--clusters", "1000001", "5000", "2", "0.5"}, "clusters 1000001 is not a whole number from 1 to 1000000"},
      {{"--margin", "--decimals", "5", "5000", "2", "100"}, "decimals 5 is not a whole number from 0 to 4"},
      {{"--margin", "5000", "2", "0"}, "sample size 0 is not a whole number from 1 to 2147483647"},
      {{"--margin", "5000", "2", "2147483648"}, "sample size 2147483648 is not a whole number from 1 to 2147483647"},
      {{"--icc", "0.1", "5000", "2", "0.5"}, "--icc and --cluster-size go together"},
      {{"--cluster-size", "5", "5000", "2", "0.5"}, "--icc and --cluster-size go together"},
      {{"--cluster-cv", "0.5", "5000", "2", "0.5"}, "--cluster-cv needs --icc and --cluster-size"},
      {{"--clusters", "5", "--icc", "0.1", "--cluster-size", "5", "5000", "2", "0.5"},
       "--clusters goes with a given design effect, not with --icc"},
      {{"--icc", "0.1", "--cluster-size", "5", "5000", "2", "0.5", "2.0"},
       "a design effect does not go with --icc, which computes it"},
      {{"--method", "coverage", "--round", "up", "5000", "2", "0.5"},
       "--round does not go with the coverage method, which rounds up"},
      {{"--method", "coverage", "1e30", "50", "50"},
       "the coverage method needs a maximum error above 0 and below 50 and a prevalence from 0 to 100"},
      {{"--margin", "--round", "up", "5000", "2", "100"}, "--round does not go with --margin"},
      {{"--margin", "--response-rate", "80", "5000", "2", "100"}, "--response-rate does not go with --margin"},
      {{"--margin", "--method", "coverage", "5000", "2", "100"}, "--method coverage does not go with --margin"},
      {{"--margin", "0", "2", "100"}, "the margin needs a population above 0"},
      {{"--margin", "5000", "101", "100"}, "the margin needs a prevalence from 0 to 100"},
      {{"--margin", "5000", "2", "100", "0"}, "the margin needs a design effect above 0"},
      {{"--decimals", "2", "5000", "2", "0.5"}, "--decimals goes with --margin"},
      {{"--jobs", "2", "5000", "2", "0.5"}, "--jobs goes with --batch"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "3", "--icc", "0.1,2", "--cluster-size",
        "5"},
       "icc 2 is not a number from 0 to 1"},
      {{"--grid", "--margin", "--population", "1", "--prevalence", "2", "--max-error", "3"},
       "--grid --margin takes --sample-size, not --max-error"},
  };
  ExpectUsageErrors(cases);
}

TEST(DesignRun, NoMarginFitsIsAFault) {
  // An icc of 1 with clusters of 1000 gives a design effect of 1 + 999 = 1000. A single sampled
  // unit then reaches no margin up to 100, so nothing goes to standard output and the exit code is
  // 2.
  ExpectRuns({
      {{"--margin", "--icc", "1", "--cluster-size", "1000", "1e30", "50", "1"},
       "",
       "samplesize-calc: no margin up to 100 fits a sample of 1\n",
       2},
  });
}

TEST(DesignRun, TablesAndGridsCarryTheDesignsColumns) {
  // A comma list expands into one row per value: icc 0.05 gives 1 + 19 × 0.05 = 1.95, and 480 / 20
  // gives 24 clusters. The input columns are echoed with their defaults filled in, confidence 95
  // and, in the margin grid, design effect 1.0.
  ExpectRuns({
      {{"--grid", "--population", "1e30", "--prevalence", "20", "--max-error", "5", "--icc", "0.02,0.05",
        "--cluster-size", "20", "--round", "up"},
       "population,prevalence,max_error,icc,cluster_size,confidence,computed_design_effect,sample_size,"
       "clusters_needed,total,fault\n"
       "1e30,20,5,0.02,20,95,1.38,340,17,340,\n"
       "1e30,20,5,0.05,20,95,1.95,480,24,480,\n",
       "", 0},
      {{"--grid", "--margin", "--population", "5000", "--prevalence", "2", "--sample-size", "1879,1880"},
       "population,prevalence,sample_size,design_effect,confidence,margin_of_error,fault\n"
       "5000,2,1879,1.0,95,0.51,\n"
       "5000,2,1880,1.0,95,0.50,\n",
       "", 0},
  });
}

// The margin at each level, typed back rounded up at that level, needs at most the
// sample; one step less needs more.
TEST(DesignRun, TableOfMarginsRoundTripsAtEveryLevel) {
  const ProgramRun table = RunCalc({"--table", "--csv", "--margin", "5000", "2", "1880"});
  ASSERT_EQ(table.exitCode, 0);
  std::istringstream rows(table.out);
  std::string row;
  std::getline(rows, row);
  EXPECT_EQ(row, "confidence,margin_of_error,fault");
  int levels = 0;
  while (std::getline(rows, row)) {
    ++levels;
    // The level is the first field and the margin lies between the first and the last comma; this
    // holds because fault is empty on these rows.
    const std::string level = row.substr(0, row.find(','));
    const std::string margin = row.substr(row.find(',') + 1, row.rfind(',') - row.find(',') - 1);
    SCOPED_TRACE(row);
    // Reads the margin as whole hundredths, e.g. "0.50" as 50, which relies on exactly two
    // decimals being printed.
    const int hundredths = std::stoi(margin.substr(0, margin.find('.'))) * 100 + std::stoi(margin.substr(margin.find('.') + 1));
    // Builds the margin one hundredth lower, zero-padded: 50 becomes "0.49", and 5 would become
    // "0.04".
    const std::string less = std::to_string((hundredths - 1) / 100) + "." +
                             (((hundredths - 1) % 100) < 10 ? "0" : "") + std::to_string((hundredths - 1) % 100);
    // Rounded up, the printed margin must need at most the 1880 it came from, and one hundredth
    // less must need more. So the printed margin is the smallest two-decimal margin that 1880
    // reaches at that level.
    EXPECT_LE(std::stoi(RunCalc({"--round", "up", "--confidence", level, "5000", "2", margin}).out), 1880);
    EXPECT_GT(std::stoi(RunCalc({"--round", "up", "--confidence", level, "5000", "2", less}).out), 1880);
  }
  EXPECT_EQ(levels, 7);
}

// The header's names decide the added columns: method adds effective_sample_size, the icc and
// cluster_size columns add computed_design_effect, clusters_needed and total, and clusters adds
// per_cluster. In row b, 451 / 30 rounds up to 16 per cluster, 480 in all. Row e lacks
// cluster_size and row f has icc 2, so each is refused in its fault cell. The unreadable
// population in g gives ERROR, and h's refusal is quoted because it holds a comma.
TEST(DesignRun, BatchReadsTheDesignColumnsRowByRow) {
  const std::string input =
      "id,population,prevalence,max_error,icc,cluster_size,clusters,error,method,round\n"
      "a,1e30,20,5,0.02,20,,,,up\n"
      "b,1e30,12,3,,,30,,,\n"
      "c,1e30,15,20,,,,relative,,up\n"
      "d,1e30,50,10,0.3333,7,,,coverage,\n"
      "e,1e30,20,5,0.02,,,,,\n"
      "f,1e30,20,5,2,20,,,,\n"
      "g,abc,20,5,0.02,20,,,,\n"
      "h,1e30,50,10,,,,,coverage,up\n";
  const ProgramRun run = RunCalc({"--batch"}, input);
  EXPECT_EQ(run.out,
            "id,population,prevalence,max_error,icc,cluster_size,clusters,error,method,round,effective_sample_size,"
            "computed_design_effect,sample_size,clusters_needed,per_cluster,total,fault\n"
            "a,1e30,20,5,0.02,20,,,,up,,1.38,340,17,,340,\n"
            "b,1e30,12,3,,,30,,,,,,451,,16,480,\n"
            "c,1e30,15,20,,,,relative,,up,,,545,,,,\n"
            "d,1e30,50,10,0.3333,7,,,coverage,,103,2.9998,309,45,,315,\n"
            "e,1e30,20,5,0.02,,,,,,,,,,,,icc and cluster_size go together\n"
            "f,1e30,20,5,2,20,,,,,,,,,,,icc 2 is not a number from 0 to 1\n"
            "g,abc,20,5,0.02,20,,,,,,,ERROR,,,,\n"
            "h,1e30,50,10,,,,,coverage,up,,,,,,,\"round does not go with the coverage method, which rounds up\"\n");
  EXPECT_EQ(run.exitCode, 1);  // the refused rows
}

// A file that cannot be opened leaves the stream empty, so a wrong path yields an empty string,
// which the ASSERT_FALSE checks below report before any option is searched for.
std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every option that a calculation takes is documented where a user looks for it.
TEST(DesignRun, EveryOptionIsInTheHelpTheManualPageAndTheReadme) {
  const std::string help = RunCalc({"--help"}).out;
  const std::string manual = FileText(SAMPLESIZE_SOURCE_DIR "/packaging/samplesize-calc.1");
  const std::string readme = FileText(SAMPLESIZE_SOURCE_DIR "/cli/README.md");
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  std::vector<std::string> options = {"--batch", "--jobs", "--table", "--csv", "--grid", "--force", "--margin",
                                      "--population", "--prevalence", "--max-error", "--design-effect",
                                      "--sample-size", "--methods"};
  // Every entry of kOptionInputs joins the fixed list, so an option added there fails this test
  // until the help, the manual page and the README all mention it.
  for (const calc::OptionInput& input : calc::kOptionInputs) options.emplace_back(input.option);
  for (const std::string& option : options) {
    SCOPED_TRACE(option);
    EXPECT_NE(help.find(option), std::string::npos);
    // The manual page writes a dash as \-.
    std::string roff;
    // --icc becomes \-\-icc, the form the manual page's source holds.
    for (const char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(manual.find(roff), std::string::npos);
    // In the README the option must follow a backtick, so it has to be written as code.
    EXPECT_NE(readme.find("`" + option), std::string::npos);
  }
}

}  // namespace
}  // namespace cli_test
