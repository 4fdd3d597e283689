// Vorna Trivia's sections of vorna.ini: the way back only from a trusted file.
#include "trivia/trivia_settings.h"

#include <gtest/gtest.h>

namespace vorna {
namespace {

TEST(TriviaSettings, ADistrustedFileNamesNoProgram) {
  const std::string text = "[printer]\ncommand = ./print.sh\n[companions]\nworld = ./my-vorna\n";
  const TriviaSettings trusted = readTriviaSettings(parseIniFile(text));
  EXPECT_EQ(trusted.worldProgram, "./my-vorna");
  EXPECT_EQ(trusted.printer.command, "./print.sh");
  EXPECT_TRUE(trusted.notices.empty());

  IniFile file = parseIniFile(text);
  file.distrust = "another user (uid 4242) owns it";
  const TriviaSettings s = readTriviaSettings(file);
  EXPECT_EQ(s.worldProgram, "vorna");
  EXPECT_EQ(s.printer.command, "");
  EXPECT_EQ(s.notices, std::vector<std::string>{
                           "vorna.ini: settings that start programs ignored: another user (uid 4242) owns it"});
}

}  // namespace
}  // namespace vorna
