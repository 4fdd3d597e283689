// World Vorna's sections of vorna.ini: the printer and the companion programs.
#include "shell/world_settings.h"

#include <gtest/gtest.h>

namespace vorna {
namespace {

TEST(WorldSettings, DefaultsValuesAndNotices) {
  const WorldSettings none = parseWorldSettings("");
  EXPECT_EQ(none.printer.file, "printout.txt");
  EXPECT_EQ(none.physicalWorldProgram, "vorna-physical");
  EXPECT_EQ(none.triviaProgram, "vorna-trivia");
  EXPECT_TRUE(none.notices.empty());

  // The companions' own settings (their way back here, their sections) are no fault.
  const WorldSettings set = parseWorldSettings(
      "[printer]\nfile = paper.txt\nencoding = cp437\n"
      "[companions]\nphysical_world = /opt/phys\ntrivia = quiz\nworld = /opt/vorna\n[trivia]\nrounds = 5\n");
  EXPECT_EQ(set.printer.file, "paper.txt");
  EXPECT_EQ(set.printer.encoding, PrintEncoding::Cp437);
  EXPECT_EQ(set.physicalWorldProgram, "/opt/phys");
  EXPECT_EQ(set.triviaProgram, "quiz");
  EXPECT_TRUE(set.notices.empty());

  const WorldSettings bad = parseWorldSettings(
      "stray = 1\n[printer]\nencoding = ebcdic\nfile =\ncolour = red\nnot a setting\n[companions]\ntrivia =\n");
  EXPECT_EQ(bad.printer.encoding, PrintEncoding::Utf8);
  EXPECT_EQ(bad.printer.file, "printout.txt");
  EXPECT_EQ(bad.triviaProgram, "vorna-trivia");
  EXPECT_EQ(bad.notices, (std::vector<std::string>{
                             "vorna.ini: line 6 is not a setting; it was skipped",
                             "vorna.ini: unknown setting [] stray",
                             "vorna.ini: unknown setting [printer] colour",
                             "vorna.ini: [printer] file is empty; printout.txt used",
                             "vorna.ini: [printer] encoding \"ebcdic\" is neither utf-8 nor cp437; utf-8 used",
                             "vorna.ini: [companions] trivia is empty; vorna-trivia used",
                         }));
}

}  // namespace
}  // namespace vorna
