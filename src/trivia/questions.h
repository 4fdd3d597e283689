// The quiz's questions: categories, levels, round numbers and the seeded generator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trivia/trivia_facts.h"

namespace vorna {

enum class Category { Capitals, Continents, Population, Area, HighestPoints, RiversAndLakes, Cities, Mixed };
inline constexpr int kCategoryCount = 8;
enum class Level { WellKnown, WholeWorld };
inline constexpr int kLevelCount = 2;

const char* categoryTitle(Category category);
const char* levelTitle(Level level);

inline constexpr int kRoundLength = 10;
inline constexpr int kChoiceCount = 4;

// Texts are CP437, each fits on one screen row.
struct Question {
  std::string text;
  std::array<std::string, kChoiceCount> choices;
  int answer = 0;     // index of the right choice
  std::string fact;   // the reply after "Right: " or "No: "
  std::string topic;  // what the question is about; no topic comes twice in a round
};

// What a round number stands for. A day's round is numbered by its date (YYYYMMDD),
// so everyone who plays that day meets the same questions; it is always Mixed at the
// well-known level. Any other round number from 1 to 9,999,999 carries its category
// and level in its remainder by 16, so typing it again replays the same round.
struct RoundKind {
  Category category = Category::Mixed;
  Level level = Level::WellKnown;
  bool daily = false;
};
inline constexpr long kLargestRoundNumber = 9'999'999;
std::optional<RoundKind> roundKindOf(long number);
// A round number for the kind from any random value (always in 1 to kLargestRoundNumber).
long roundNumberFor(Category category, Level level, std::uint32_t random);
// The day's round number: 20261221 for 21 December 2026.
long dailyRoundNumber(int year, int month, int day);

struct Round {
  long number = 0;
  RoundKind kind;
  std::vector<Question> questions;  // kRoundLength, fewer only when the data is thin
};

// The same facts and number always give the same round. None for a number that names
// no round.
std::optional<Round> makeRound(const TriviaFacts& facts, long number);

}  // namespace vorna
