// The screens over the shipped data: what a user meets the day they clone the project.
#include <filesystem>

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "geography/geomorphology.h"
#include "geography/geomorphology_report.h"
#include "support/test_support.h"

namespace vorna::data::testing {
namespace {

class ShippedScreensTest : public vorna::testing::SessionTest {
 protected:
  void SetUp() override {
    if (!fs::exists(builtData() / "mountain.70r")) GTEST_SKIP() << "the packed feature files are not there yet";
    for (const auto& entry : fs::directory_iterator(builtData()))
      fs::copy(entry.path(), dir_.path() / entry.path().filename());
  }
};

TEST_F(ShippedScreensTest, NepalShowsEverestFirstOnItsMountainsPage) {
  GeomorphologyReport report;
  type({""});
  run([&] { showGeomorphology(session_, report, "Nepal                    "); });
  const auto& mountains = atRead(0);
  EXPECT_EQ(row(mountains, 1, 27, 18), "Mountains of Nepal");
  EXPECT_EQ(row(mountains, 4, 1, 20), "      1         Moun");
  EXPECT_NE(row(mountains, 4).find("Everest"), std::string::npos);
  // 29,032 ft are 8,848.95 m: the surveyed 8,849, not a figure cut short.
  EXPECT_NE(row(mountains, 4).find("29,032 ft"), std::string::npos);
  EXPECT_NE(row(mountains, 4).find("8,849 m"), std::string::npos);
}

}  // namespace
}  // namespace vorna::data::testing
