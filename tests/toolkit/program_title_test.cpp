// SPDX-License-Identifier: MIT
#include "toolkit/program_title.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

struct TitleCase {
  const char* path;
  char separator;
  const char* title;
};

TEST(DeriveProgramTitle, KeepsTheNameCutAtItsFirstFullStopWithTheRestInLowerCase) {
  const TitleCase cases[] = {
      {R"(C:\Program Files\Survey\SS.EXE)", '\\', "Ss"},
      {R"(C:\Tools\sample.exe)", '\\', "sample"},
      {R"(D:\My.Calc.2.exe)", '\\', "My"},
      {R"(C:\Apps\MY.SAMPLE.EXE)", '\\', "My"},
      {R"(C:\Survey.Tools\calc)", '\\', "calc"},  // full stops before the last separator do not count
      {"SAMPLE.EXE", '\\', "Sample"},              // no separator: all of it
      {"/usr/bin/samplesize", '/', "samplesize"},
      {"/opt/survey/SampleSize", '/', "Samplesize"},
      {"/opt/survey/sAMPLE.bin", '/', "sample"},
      {"/home/a.b/ss", '/', "ss"},
      {"/opt/C:\\x\\Calc", '/', "C:\\x\\calc"},  // a backslash is no separator here
      {"/opt/survey/", '/', ""},
      {"/opt/survey/.hidden", '/', ""},
      {"/opt/ÄRGER.bin", '/', "Ärger"},  // lower case beyond ASCII, the first keeps its case
      {"/opt/éCOLE", '/', "école"},
  };
  for (const TitleCase& c : cases)
    EXPECT_EQ(DeriveProgramTitle(QString::fromUtf8(c.path), QChar(c.separator)), QString::fromUtf8(c.title))
        << c.path;
}

TEST(DeriveProgramTitle, ReadsOnlyTheFirst255CharactersOfThePath) {
  const QString directory = "/" + QString(249, QChar('d')) + "/";  // 251 characters
  EXPECT_EQ(DeriveProgramTitle(directory + "ABCDEFG", QChar('/')), "Abcd");
  EXPECT_EQ(DeriveProgramTitle(directory + "ABC.EXE", QChar('/')), "Abc");
}

TEST(DeriveProgramTitle, KeepsAFirstCharacterOutsideTheBasicPlaneWhole) {
  const QString name = QString::fromUtf8("/x/\U0001D400BC");  // mathematical bold A, then "BC"
  EXPECT_EQ(DeriveProgramTitle(name, QChar('/')), QString::fromUtf8("\U0001D400bc"));
}

}  // namespace
}  // namespace toolkit
