// SPDX-License-Identifier: MIT
#include "toolkit/program_title.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

QString TitleOf(const QString& path) { return DeriveProgramTitle(path, QChar('/')); }

struct TitleCase {
  const char* path;
  const char* title;
};

TEST(DeriveProgramTitle, KeepsTheNameCutAtItsFirstFullStopWithTheRestInLowerCase) {
  const TitleCase cases[] = {
      {"/opt/survey tools/SS.BIN", "Ss"},
      {"/usr/local/bin/sample.run", "sample"},
      {"/opt/My.Calc.2.run", "My"},
      {"/opt/apps/MY.SAMPLE.BIN", "My"},
      {"/opt/survey.tools/calc", "calc"},  // full stops before the last separator do not count
      {"/home/a.b/ss", "ss"},
      {"SAMPLE.BIN", "Sample"},  // no separator: all of it
      {"/usr/bin/samplesize", "samplesize"},
      {"/opt/survey/SampleSize", "Samplesize"},
      {"/opt/survey/sAMPLE.bin", "sample"},
      {"/opt/survey/", ""},
      {"/opt/survey/.hidden", ""},
      {"/opt/ÄRGER.bin", "Ärger"},  // lower case beyond ASCII, the first keeps its case
      {"/opt/éCOLE", "école"},
  };
  for (const TitleCase& c : cases) EXPECT_EQ(TitleOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

TEST(DeriveProgramTitle, ReadsOnlyTheFirst255CharactersOfThePath) {
  const QString directory = "/" + QString(249, QChar('d')) + "/";  // 251 characters
  EXPECT_EQ(TitleOf(directory + "ABCDEFG"), "Abcd");
  EXPECT_EQ(TitleOf(directory + "ABC.BIN"), "Abc");
}

TEST(DeriveProgramTitle, KeepsAFirstCharacterOutsideTheBasicPlaneWhole) {
  const QString name = QString::fromUtf8("/x/\U0001D400BC");  // mathematical bold A, then "BC"
  EXPECT_EQ(TitleOf(name), QString::fromUtf8("\U0001D400bc"));
}

}  // namespace
}  // namespace toolkit
