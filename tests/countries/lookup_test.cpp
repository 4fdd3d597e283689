// The lookup: case and prefix rules over the three files, and the messages it leaves.
#include "countries/lookup_screen.h"

#include <gtest/gtest.h>

#include "countries/name_records.h"
#include "countries/profile.h"
#include "country_samples.h"
#include "records/fields.h"
#include "support/test_support.h"

namespace vorna::testing {
namespace {

class LookupTest : public SessionTest {
 protected:
  // The profile screen at its command line after looking the typed name up.
  const ScriptedTerminal::Snapshot& profileOf(const std::string& typed) {
    terminal_.reads.clear();
    run([&] { showCountryProfile(session_, typed); });
    return atRead(0);
  }
  // What the lookup alone makes of a typed name.
  LookupOutcome outcomeOf(const std::string& typed) {
    current_ = {};
    return lookUpCountry(screen_, typed, current_).outcome;
  }
  CurrentCountry current_;
};

TEST_F(LookupTest, TypedNameMatchesAsStoredInCapitalsOrInSmallLettersOnly) {
  writeRecords("vornadat.70A",
               {sampleCountry("Germany").encode(), sampleCountry("France").encode(), sampleCountry("Chad").encode()});
  struct Case {
    const char* typed;
    std::size_t record;  // 0: not found
  };
  const Case cases[] = {
      {"France", 2},
      {"FRANCE", 2},
      {"france", 2},
      {"Fra", 2},
      {"FRA", 2},
      {"fra", 2},
      {"F", 2},
      {"f", 2},
      {"fRANCE", 0},
      {"FRance", 0},
      {"Frx", 0},
      {"Frances", 0},
      // Blanks count: the stored name is filled with blanks to 25 characters.
      {"Chad ", 3},
      {"Chad    ", 3},
      {"Cha ", 0},
      {" Chad", 0},
  };
  for (const Case& c : cases) {
    const LookupOutcome outcome = outcomeOf(c.typed);
    EXPECT_EQ(outcome == LookupOutcome::Found ? current_.recordNumber : 0, c.record) << '"' << c.typed << '"';
  }
}

TEST_F(LookupTest, FoundCountryBecomesCurrentWithItsWholeStoredName) {
  writeRecords("vornadat.70A", {sampleCountry("Germany").encode(), sampleCountry("France").encode()});
  ASSERT_EQ(outcomeOf("fra"), LookupOutcome::Found);
  EXPECT_EQ(current_.recordNumber, 2u);
  EXPECT_EQ(current_.name, "France                   ");
  EXPECT_EQ(current_.record.capital, sampleCountry("France").encode().substr(25, 19));

  ASSERT_EQ(outcomeOf("Atlantis"), LookupOutcome::NotListed);
  EXPECT_FALSE(current_.found());
  EXPECT_EQ(current_.name, "Atlantis");
}

TEST_F(LookupTest, FirstMatchInFileOrderWins) {
  writeRecords("vornadat.70A", {sampleCountry("Nigeria").encode(), sampleCountry("Niger").encode()});
  ASSERT_EQ(outcomeOf("Niger"), LookupOutcome::Found);
  EXPECT_EQ(current_.recordNumber, 1u);
  ASSERT_EQ(outcomeOf("Niger "), LookupOutcome::Found);
  EXPECT_EQ(current_.recordNumber, 2u);
}

TEST_F(LookupTest, ThirtyTypedCharactersCompareByTheirFirst25) {
  const std::string full = "Abcdefghijklmnopqrstuvwxy";  // 25
  writeRecords("vornadat.70A", {sampleCountry(full).encode()});
  ASSERT_EQ(outcomeOf(full + "zzzzz"), LookupOutcome::Found);
  ASSERT_EQ(outcomeOf(full.substr(0, 24) + "Zzzzzz"), LookupOutcome::NotListed);
  // The message shows every typed character, not the 25 compared.
  const auto& shot = profileOf("abcdefghijklmnopqrstuvwxZZZZZZ");
  EXPECT_EQ(row(shot, 14, 8, 57), " Sorry.  No listing under abcdefghijklmnopqrstuvwxZZZZZZ ");
}

TEST_F(LookupTest, CountryBeatsAliasAndIndex) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  writeRecords("Index.70A", {IndexRecord{"France", "a note"}.encode()});
  writeRecords("Index2.700", {AliasRecord{"france", "Gaul"}.encode()});
  EXPECT_EQ(outcomeOf("fra"), LookupOutcome::Found);
  EXPECT_EQ(outcomeOf("France"), LookupOutcome::Found);
}

TEST_F(LookupTest, IndexAndAliasEntriesMatchAsStoredOrInSmallLettersOnly) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  writeRecords("Index.70A", {IndexRecord{"French Guiana", "note"}.encode()});
  writeRecords("Index2.700", {AliasRecord{"Holland", "Netherlands"}.encode()});
  struct Case {
    const char* typed;
    LookupOutcome outcome;
  };
  const Case cases[] = {
      {"French G", LookupOutcome::IndexEntry}, {"french guiana", LookupOutcome::IndexEntry},
      {"FRENCH G", LookupOutcome::NotListed},  {"French Guiana ", LookupOutcome::IndexEntry},
      {"Holl", LookupOutcome::AliasEntry},     {"holland", LookupOutcome::AliasEntry},
      {"HOLLAND", LookupOutcome::NotListed},   {"hOLLAND", LookupOutcome::NotListed},
  };
  for (const Case& c : cases) EXPECT_EQ(outcomeOf(c.typed), c.outcome) << '"' << c.typed << '"';
  // The index comes before the aliases.
  writeRecords("Index2.700", {AliasRecord{"French Guiana", "France"}.encode()});
  EXPECT_EQ(outcomeOf("french"), LookupOutcome::IndexEntry);
}

TEST_F(LookupTest, IndexEntryCoversTheNeighboursHeadingAndShowsItsNote) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  const std::string note =
      "Overseas region of France on the north-east coast of South America.  End" + std::string(5, ' ') + "XYZ";
  ASSERT_EQ(note.size(), 80u);
  writeRecords("Index.70A", {IndexRecord{"Greenland", "x"}.encode(), IndexRecord{"French Guiana", note}.encode()});
  const auto& shot = profileOf("french g");

  EXPECT_EQ(row(shot, 13, 10, 61), "                index file only on French Guiana             ");
  EXPECT_EQ(cellAt(shot, 13, 10).fg, 4);
  EXPECT_EQ(cellAt(shot, 13, 10).bg, 0);
  EXPECT_EQ(cellAt(shot, 13, 70).bg, 0);
  EXPECT_EQ(row(shot, 13, 71, 10), std::string(10, ' '));  // the heading ended at column 70
  EXPECT_EQ(row(shot, 14, 4, 77), note.substr(0, 77));
  EXPECT_EQ(row(shot, 15, 1, 3), "XYZ");
  EXPECT_EQ(cellAt(shot, 15, 3).bg, 0);
  EXPECT_EQ(cellAt(shot, 15, 4).bg, 1);

  EXPECT_EQ(row(shot, 21, 4, 75), "[H]elp/notes             <──╜ for new search          [R]eturn to top menu ");
  EXPECT_EQ(cellAt(shot, 21, 4).fg, 3);
  for (int r = 17; r <= 20; ++r) EXPECT_EQ(trimRight(row(shot, r, 2, 78)), "") << "row " << r;
  for (int r = 2; r <= 8; ++r) EXPECT_EQ(trimRight(row(shot, r, 44, 36)), "") << "row " << r;
}

TEST_F(LookupTest, AliasMessageIsCentredOnRow15) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  writeRecords("Index2.700",
               {AliasRecord{"Holland", "Netherlands"}.encode(), AliasRecord{"Ceylon", "Sri Lanka"}.encode()});

  // 34 characters start at column 23.
  const auto& even = profileOf("holland");
  EXPECT_EQ(row(even, 15, 22, 36), "  Holland is listed as Netherlands  ");
  EXPECT_EQ(cellAt(even, 15, 23).fg, 4);
  EXPECT_EQ(cellAt(even, 15, 23).bg, 0);
  EXPECT_EQ(cellAt(even, 15, 22).bg, 1);
  EXPECT_EQ(cellAt(even, 15, 56).bg, 0);
  EXPECT_EQ(cellAt(even, 15, 57).bg, 1);

  // 31 characters: (80 − 31) / 2 = 24.5, and the half goes up to column 25.
  const auto& odd = profileOf("Ceylon");
  EXPECT_EQ(row(odd, 15, 25, 31), " Ceylon is listed as Sri Lanka ");
  EXPECT_EQ(cellAt(odd, 15, 24).bg, 1);
  EXPECT_EQ(cellAt(odd, 15, 25).bg, 0);
  EXPECT_EQ(row(odd, 21, 4, 12), "[H]elp/notes");
}

TEST_F(LookupTest, NotFoundMessage) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  const auto& shot = profileOf("Atlantis");
  EXPECT_EQ(row(shot, 14, 8, 36), " Sorry.  No listing under Atlantis  ");
  EXPECT_EQ(cellAt(shot, 14, 42).bg, 4);
  EXPECT_EQ(cellAt(shot, 14, 43).bg, 1);
  EXPECT_EQ(row(shot, 15, 8, 65), " Please check list of countries or browse index, then try again. ");
  EXPECT_EQ(cellAt(shot, 14, 8).fg, 0);
  EXPECT_EQ(cellAt(shot, 14, 8).bg, 4);
  EXPECT_EQ(cellAt(shot, 15, 72).bg, 4);
  EXPECT_EQ(cellAt(shot, 15, 73).bg, 1);
  // The neighbours heading of the frame stays.
  EXPECT_EQ(row(shot, 13, 10, 11), "bordered by");
  EXPECT_EQ(row(shot, 21, 4, 75), "[H]elp/notes             <──╜ for new search          [R]eturn to top menu ");
}

TEST_F(LookupTest, LongNotFoundLineWrapsOntoRow15) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  const std::string typed(47, 'q');
  const auto& shot = profileOf(typed);
  EXPECT_EQ(row(shot, 14, 34, 47), typed);
  // Its closing blank lands in column 1 of row 15, where the second line follows at column 8.
  EXPECT_EQ(row(shot, 15, 1, 1), " ");
  EXPECT_EQ(cellAt(shot, 15, 1).bg, 4);
  EXPECT_EQ(cellAt(shot, 15, 2).bg, 1);
  EXPECT_EQ(row(shot, 15, 8, 65), " Please check list of countries or browse index, then try again. ");

  const auto& shorter = profileOf(std::string(46, 'q'));
  EXPECT_EQ(row(shorter, 14, 80, 1), " ");
  EXPECT_EQ(cellAt(shorter, 14, 80).bg, 4);
  EXPECT_EQ(cellAt(shorter, 15, 1).bg, 1);
}

TEST_F(LookupTest, MissingReferenceFilesCountAsEmpty) {
  writeRecords("vornadat.70A", {sampleCountry("France").encode()});
  EXPECT_EQ(outcomeOf("Holland"), LookupOutcome::NotListed);
  EXPECT_FALSE(std::filesystem::exists("Index.70A"));
  EXPECT_FALSE(std::filesystem::exists("Index2.700"));
}

TEST_F(LookupTest, FileNamesMatchWithoutRegardToCase) {
  writeRecords("VORNADAT.70a", {sampleCountry("France").encode()});
  writeRecords("index.70a", {IndexRecord{"Guam", "note"}.encode()});
  writeRecords("INDEX2.700", {AliasRecord{"Gaul", "France"}.encode()});
  EXPECT_EQ(outcomeOf("fr"), LookupOutcome::Found);
  EXPECT_EQ(outcomeOf("guam"), LookupOutcome::IndexEntry);
  EXPECT_EQ(outcomeOf("gaul"), LookupOutcome::AliasEntry);
}

TEST_F(LookupTest, MissingOrEmptyCountryFileSaysSoInsteadOfNotListed) {
  writeRecords("Index2.700", {AliasRecord{"Holland", "Netherlands"}.encode()});
  for (const bool present : {false, true}) {
    if (present) writeFile("vornadat.70A", std::string(217, 'x'));  // less than one record
    const auto& shot = profileOf("holland");
    EXPECT_EQ(trimRight(row(shot, 14, 8, 73)),
              " The country file vornadat.70A is missing or empty: nothing to look up.");
    EXPECT_EQ(cellAt(shot, 14, 8).bg, 4);
    EXPECT_EQ(trimRight(row(shot, 15, 1, 80)), "");
    EXPECT_EQ(row(shot, 21, 4, 12), "[H]elp/notes");
  }
  EXPECT_EQ(readFile("vornadat.70A").size(), 217u);
}

}  // namespace
}  // namespace vorna::testing
