// Finding a program of the family: beside the running one, then on PATH, never in
// the working directory.
#include "console/launch.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vorna {
namespace {

namespace fs = std::filesystem;

void makeProgram(const fs::path& path, bool runnable = true) {
  fs::create_directories(path.parent_path());
  testing::writeFile(path.string(), "#!/bin/sh\n");
  chmod(path.c_str(), runnable ? 0755 : 0644);
}

TEST(Launch, FindsBesideTheProgramThenOnAbsolutePathEntriesOnly) {
  testing::ScratchDir dir;
  const std::string here = dir.path().string();
  makeProgram(dir.path() / "own" / "both");
  makeProgram(dir.path() / "bin" / "both");
  makeProgram(dir.path() / "bin" / "onpath");
  makeProgram(dir.path() / "bin" / "plain", false);
  makeProgram(dir.path() / "later" / "plain");
  makeProgram(dir.path() / "incwd");  // the working directory
  makeProgram(dir.path() / "rel" / "inrel");
  fs::create_directories(dir.path() / "bin" / "folder");
  const std::string own = here + "/own";
  const std::string path = ":.:rel:" + here + "/bin:" + here + "/later";
  struct Case {
    std::string name, found;
  };
  const Case cases[] = {
      {"both", own + "/both"},           // beside the running program first
      {"onpath", here + "/bin/onpath"},  //
      {"plain", here + "/later/plain"},  // a file that may not be run is passed over
      {"incwd", ""},                     // "" and "." on PATH are not the working directory
      {"inrel", ""},                     // nor is a relative entry
      {"folder", ""},                    // a folder is no program
      {"missing", ""},
      {"", ""},
      {"./incwd", "./incwd"},  // a name with a slash is taken as it stands
      {here + "/bin/onpath", here + "/bin/onpath"},
      {"bin/plain", ""},
      {"bin/folder", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(findProgramIn(c.name, own, path), c.found) << '"' << c.name << '"';
  EXPECT_EQ(findProgramIn("both", "", path), here + "/bin/both");
}

TEST(Launch, TheRunningProgramsFolderIsItsOwn) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(findProgram(self.filename().string()), self.string());
}

TEST(Launch, AProgramThatCannotStartSaysWhy) {
  EXPECT_EQ(startProgram("/nonexistent/vorna-trivia"),
            "cannot start /nonexistent/vorna-trivia: No such file or directory");
}

}  // namespace
}  // namespace vorna
