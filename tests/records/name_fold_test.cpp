// The name fold: every accented CP437 letter, the ligatures, punctuation, blanks and the St/Mt words.
#include "records/name_fold.h"

#include <gtest/gtest.h>

#include "records/cp437.h"

namespace vorna::testing {
namespace {

// Typed in UTF-8 for reading's sake, folded as the CP437 bytes they stand for.
std::string cp(const char* utf8) { return *utf8ToCp437(utf8); }

TEST(NameFoldTest, EveryAccentedLetterOfTheCodePageFoldsToItsBaseLetter) {
  struct Case {
    const char* letters;
    const char* folded;
  };
  const Case cases[] = {
      {"ÇçÄäÅåàâáÉéêëèïîìíÑñÖöôòóÜüûùúÿƒ", "ccaaaaaaaeeeeeiiiinnooooouuuuuyf"},
      {"æÆß", "aeaess"},
      {"ABCXYZ", "abcxyz"},
      {"Zürich", "zurich"},
      {"Besançon", "besancon"},
      {"Tomé and Príncipe", "tome and principe"},
      {"Côte d'Ivoire", "cote divoire"},
      {"Curaçao", "curacao"},
      // ã and ø have no CP437 form: no stored name can hold them.
      {"São Paulo", nullptr},
      {"Færøerne", nullptr},
  };
  for (const Case& c : cases) {
    const auto bytes = utf8ToCp437(c.letters);
    if (!c.folded) {
      EXPECT_FALSE(bytes) << c.letters;
      continue;
    }
    ASSERT_TRUE(bytes) << c.letters;
    EXPECT_EQ(foldName(*bytes), c.folded) << c.letters;
  }
  // No other byte of the upper half is touched: box lines and Greek stay what they are.
  for (const unsigned char b : {0xB3, 0xC4, 0xDB, 0xE0, 0xE3, 0xFE})
    EXPECT_EQ(foldName(std::string(1, static_cast<char>(b))), std::string(1, static_cast<char>(b))) << int(b);
}

TEST(NameFoldTest, PunctuationAndBlanks) {
  struct Case {
    const char* typed;
    const char* folded;
  };
  const Case cases[] = {
      {"  france  ", "france"},
      {"U.S.", "us"},
      {"U. S. A.", "u s a"},
      {"Guinea-Bissau", "guinea bissau"},
      {"guinea  -  bissau", "guinea bissau"},
      {"Cote d'Ivoire", "cote divoire"},
      {"Saint Vincent/Grenadines", "saint vincent/grenadines"},
      {"Korea, South", "korea, south"},
      {"...", ""},
      {"   ", ""},
      {"' - .", ""},
      {"", ""},
      {"42", "42"},
  };
  for (const Case& c : cases) EXPECT_EQ(foldName(cp(c.typed)), c.folded) << '"' << c.typed << '"';
}

TEST(NameFoldTest, PlaceNamesWriteOutSaintAndMount) {
  struct Case {
    const char* typed;
    const char* folded;
  };
  const Case cases[] = {
      {"St Kitts", "saint kitts"},
      {"st. lucia", "saint lucia"},
      {"ST. HELENA", "saint helena"},
      {"Saint Lucia", "saint lucia"},
      {"Mt Everest", "mount everest"},
      {"Mt. Kenya", "mount kenya"},
      {"St", "saint"},
      {"Pierre St", "pierre saint"},
      // Only whole words: these merely begin or end so.
      {"Stanley", "stanley"},
      {"Mtwara", "mtwara"},
      {"West", "west"},
      {"Ste. Marie", "ste marie"},
  };
  for (const Case& c : cases) EXPECT_EQ(foldPlaceName(cp(c.typed)), c.folded) << '"' << c.typed << '"';
  // The plain fold leaves the words alone.
  EXPECT_EQ(foldName("St Kitts"), "st kitts");
}

TEST(NameFoldTest, BeginsFoldedAgreesWithFoldingTheWholeName) {
  const std::string stored = cp("Zürich  -  Hauptbahnhof     ");
  struct Case {
    const char* typed;
    bool begins;
  };
  const Case cases[] = {
      {"", true},
      {"z", true},
      {"zurich", true},
      {"zurich h", true},
      {"zurich hauptbahnhof", true},
      {"zurich hauptbahnhofs", false},
      {"zurichh", false},
      {"zr", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(beginsFolded(stored, c.typed), c.begins) << '"' << c.typed << '"';
    EXPECT_EQ(foldName(stored).starts_with(c.typed), c.begins) << '"' << c.typed << '"';
  }
  EXPECT_TRUE(beginsFolded(cp("Æbeltoft"), "aeb"));
  EXPECT_TRUE(beginsFolded(cp("Straße"), "strass"));
  EXPECT_TRUE(beginsFolded(cp("  Leading"), "lead"));
  EXPECT_TRUE(beginsFolded(cp("O'Higgins"), "ohig"));
  EXPECT_FALSE(beginsFolded("", "a"));
  EXPECT_TRUE(beginsFolded("", ""));
}

}  // namespace
}  // namespace vorna::testing
