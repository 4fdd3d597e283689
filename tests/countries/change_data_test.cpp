// The change-data screen: its menu and prompts, the one field it writes, and the
// writes it refuses.
#include "countries/change_data.h"

#include <gtest/gtest.h>

#include "countries/profile.h"
#include "country_samples.h"
#include "records/fields.h"
#include "support/test_support.h"

namespace vorna::testing {
namespace {

class ChangeDataTest : public SessionTest {
 protected:
  ChangeDataTest() {
    original_ = sampleCountry("Germany").encode() + sampleCountry("France").encode() + sampleCountry("Chad").encode();
    writeFile("vornadat.70A", original_);
  }
  void runProfile(const std::string& typed, std::initializer_list<std::string> lines) {
    type(lines);
    run([&] { showCountryProfile(session_, typed, calls_); });
  }
  // The original file with one field of record 2 (France) replaced.
  std::string withFrance(const std::function<void(std::string&)>& change) const {
    std::string record = original_.substr(CountryRecord::kLength, CountryRecord::kLength);
    change(record);
    std::string bytes = original_;
    bytes.replace(CountryRecord::kLength, CountryRecord::kLength, record);
    return bytes;
  }
  std::string original_;
  ProfileCalls calls_;
};

TEST_F(ChangeDataTest, MenuAndTheThreePrompts) {
  runProfile("fr", {"C", "1", "5"});
  const auto& profile = atRead(0);
  const auto& menu = atRead(1);
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(row(menu, r), row(profile, r)) << "row " << r;
  for (int r = 16; r <= 25; ++r) EXPECT_EQ(cellAt(menu, r, 1).bg, 7) << "row " << r;
  EXPECT_EQ(row(menu, 17, 1, 24), "      1. change area    ");
  EXPECT_EQ(row(menu, 18, 5, 22), "  2. change population");
  EXPECT_EQ(row(menu, 19, 5, 19), "  3. change Capital");
  EXPECT_EQ(cellAt(menu, 17, 7).fg, 1);
  EXPECT_EQ(row(menu, 23, 34, 12), "  [E]scape  ");
  EXPECT_EQ(cellAt(menu, 23, 36).fg, 0);
  EXPECT_EQ(cellAt(menu, 23, 36).bg, 7);
  EXPECT_EQ(row(menu, 21, 5, 33), "Enter your choice by number ---> ");
  EXPECT_EQ(menu.cursorRow, 21);
  EXPECT_EQ(menu.cursorColumn, 38);

  const auto& area = atRead(2);
  EXPECT_EQ(row(area, 17, 10, 63), "enter new area for France                    below (no commas):");
  EXPECT_EQ(trimRight(row(area, 19, 1, 80)), "");
  EXPECT_EQ(area.cursorRow, 18);
  EXPECT_EQ(area.cursorColumn, 10);

  terminal_.reads.clear();
  runProfile("fr", {"C", "2", "5"});
  const auto& population = atRead(2);
  EXPECT_EQ(row(population, 17, 5, 69), "enter new population for France                    below (no commas):");
  EXPECT_EQ(row(population, 18, 3, 64), "NOTE: be sure to drop the last 3 digits in the figure you enter.");
  EXPECT_EQ(population.cursorRow, 19);
  EXPECT_EQ(population.cursorColumn, 10);

  terminal_.reads.clear();
  runProfile("fr", {"C", "3", "x"});
  const auto& capital = atRead(2);
  EXPECT_EQ(row(capital, 17, 10, 53), "enter new Capital of France                    below:");
  EXPECT_EQ(row(capital, 18, 10, 14), "19 chrs. max: ");
  EXPECT_EQ(capital.cursorRow, 18);
  EXPECT_EQ(capital.cursorColumn, 24);
}

TEST_F(ChangeDataTest, EachChoiceChangesExactlyOneFieldOnDisk) {
  struct Case {
    const char* choice;
    const char* value;
    std::function<void(std::string&)> change;
  };
  const auto area = [](float v) { return [v](std::string& r) { putReal(r, CountryRecord::kAreaAt, v); }; };
  const auto population = [](float v) { return [v](std::string& r) { putReal(r, CountryRecord::kPopulationAt, v); }; };
  const auto capital = [](const std::string& v) {
    return [v](std::string& r) { r.replace(CountryRecord::kCapitalAt, CountryRecord::kCapitalWidth, v); };
  };
  const Case cases[] = {
      {"1", "1234.5", area(1234.5f)},
      {"4", "7", area(7)},
      {"9", "-3", area(-3)},
      {"word", "0", area(0)},
      {"1", "12,345", area(12)},
      {"2", "65000", population(65000)},
      {"2.0", "1.5", population(1.5f)},
      {"3", "Lyon", capital("Lyon               ")},
      {"3", "Saint-Pierre-et-Miquelon", capital("Saint-Pierre-et-Miq")},  // 24 typed, 19 kept
      {"3", "Abcdefghijklmnopqrstuvwxy", capital("Abcdefghijklmnopqrs")},
      {"3", "", capital(std::string(19, ' '))},
  };
  for (const Case& c : cases) {
    writeFile("vornadat.70A", original_);
    terminal_.reads.clear();
    runProfile("fr", {"C", c.choice, c.value});
    EXPECT_EQ(readFile("vornadat.70A"), withFrance(c.change)) << c.choice << " / " << c.value;
    // The profile comes back with the old figures and the notice over "[C]hange data".
    const auto& after = atRead(3);
    EXPECT_EQ(row(after, 20, 1, 25), "║  data has been changed ");
    EXPECT_EQ(cellAt(after, 20, 4).fg, 1);
    EXPECT_EQ(cellAt(after, 20, 4).bg, 7);
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(row(after, r), row(atRead(0), r)) << "row " << r;
  }
}

TEST_F(ChangeDataTest, EmptyChoiceShowsTheMenuAgainOverAFreshProfile) {
  runProfile("fr", {"C", "", "E"});
  EXPECT_TRUE(samePage(atRead(1).page, atRead(2).page));
  EXPECT_EQ(readFile("vornadat.70A"), original_);
}

TEST_F(ChangeDataTest, EscapeChangesNothing) {
  for (const char* escape : {"E", "e"}) {
    terminal_.reads.clear();
    runProfile("fr", {"C", escape});
    EXPECT_EQ(readFile("vornadat.70A"), original_);
    EXPECT_TRUE(samePage(atRead(0).page, withFieldOnBlue(atRead(2).page))) << escape;
  }
}

TEST_F(ChangeDataTest, ChangeAfterASubScreenStillGoesToTheRecordLookedUp) {
  calls_.listCountryCities = [&](const std::string&) {
    screen_.setViewport(1, 25);
    screen_.clearViewport();
  };
  runProfile("fra", {"l", "c", "1", "77"});
  EXPECT_EQ(readFile("vornadat.70A"), withFrance([](std::string& r) { putReal(r, CountryRecord::kAreaAt, 77); }));
}

TEST_F(ChangeDataTest, TwoChangesOnOneProfileKeepBoth) {
  // The profile still holds the record as first read; the second write must not put
  // the old area back.
  runProfile("France", {"C", "1", "1111", "C", "3", "Lyon"});
  EXPECT_EQ(readFile("vornadat.70A"), withFrance([](std::string& r) {
              putReal(r, CountryRecord::kAreaAt, 1111);
              putText(r, CountryRecord::kCapitalAt, CountryRecord::kCapitalWidth, "Lyon");
            }));
}

TEST_F(ChangeDataTest, FieldsChangedOnDiskSinceTheLookupAreKept) {
  std::string changed = withFrance([](std::string& r) { putReal(r, CountryRecord::kPopulationAt, 4242); });
  calls_.listCountryCities = [&](const std::string&) { writeFile("vornadat.70A", changed); };
  runProfile("France", {"L", "C", "1", "99"});
  EXPECT_EQ(readFile("vornadat.70A"), withFrance([](std::string& r) {
              putReal(r, CountryRecord::kPopulationAt, 4242);
              putReal(r, CountryRecord::kAreaAt, 99);
            }));
}

TEST_F(ChangeDataTest, FileThatNoLongerHoldsTheCountryIsNotWritten) {
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    const char* notice;
  };
  const Case cases[] = {
      {"record 2 is now another country",
       [] {
         writeRecords("vornadat.70A", {sampleCountry("Germany").encode(), sampleCountry("Finland").encode(),
                                       sampleCountry("Chad").encode()});
       },
       " Nothing written: vornadat.70A record has changed since it was read."},
      {"the file is shorter",
       [] {
         writeRecords("vornadat.70A", {sampleCountry("Germany").encode(), std::string(100, 'x')});
       },
       " Nothing written: vornadat.70A no longer holds that record."},
      {"the file is gone", [] { std::filesystem::remove("vornadat.70A"); },
       " Nothing written: cannot open vornadat.70A"},
  };
  for (const Case& c : cases) {
    writeFile("vornadat.70A", original_);
    terminal_.reads.clear();
    calls_.listCountryCities = [&](const std::string&) { c.meanwhile(); };
    runProfile("France", {"L", "C", "3", "Lyon", "", "r"});
    // reads: command, command, menu, capital, notice, command.
    ASSERT_EQ(terminal_.reads.size(), 6u) << c.what;
    const auto& notice = atRead(4);
    EXPECT_EQ(row(notice, 25, 1, static_cast<int>(std::string(c.notice).size())), c.notice) << c.what;
    EXPECT_EQ(cellAt(notice, 25, 1).fg, 15);
    EXPECT_EQ(cellAt(notice, 25, 1).bg, 4);
    EXPECT_EQ(row(notice, 25, 76, 4), "<──╜");
    const auto& after = atRead(5);
    EXPECT_EQ(row(after, 20, 4, 13), "[C]hange data") << c.what;
  }
  // What the last case left: no file was created.
  EXPECT_FALSE(std::filesystem::exists("vornadat.70A"));
}

TEST_F(ChangeDataTest, RefusedFileKeepsItsBytes) {
  const std::string other = sampleCountry("Germany").encode() + sampleCountry("Finland").encode();
  calls_.listCountryCities = [&](const std::string&) { writeFile("vornadat.70A", other); };
  runProfile("France", {"L", "C", "1", "5", ""});
  EXPECT_EQ(readFile("vornadat.70A"), other);

  const std::string shorter = sampleCountry("Germany").encode() + "tail";
  terminal_.reads.clear();
  writeFile("vornadat.70A", original_);
  calls_.listCountryCities = [&](const std::string&) { writeFile("vornadat.70A", shorter); };
  runProfile("France", {"L", "C", "2", "5", ""});
  EXPECT_EQ(readFile("vornadat.70A"), shorter);
}

TEST_F(ChangeDataTest, WithNoCountryShownNothingIsWritten) {
  runProfile("Atlantis", {"C", "", "1", "5"});
  EXPECT_EQ(readFile("vornadat.70A"), original_);
  // reads: command, notice, command ("1" starts a new search).
  ASSERT_EQ(terminal_.reads.size(), 3u);
  EXPECT_EQ(trimRight(row(atRead(1), 25, 1, 75)), " No country is shown, so there is nothing to change.");
  EXPECT_EQ(cellAt(atRead(1), 25, 1).bg, 4);
  EXPECT_TRUE(samePage(atRead(0).page, withFieldOnBlue(atRead(2).page)));
}

}  // namespace
}  // namespace vorna::testing
