// The trivia program's menu and its loop.
#include <cstdlib>
#include <random>
#include <string>

#include "console/launch.h"
#include "console/picture.h"
#include "console/screen_routines.h"
#include "trivia/hall_of_fame_screen.h"
#include "trivia/trivia_menu.h"
#include "trivia/trivia_round.h"

namespace vorna {
namespace {

// The eight categories in the left column, the rest in the right one.
struct MenuItem {
  int row, column;
  const char* text;
};
constexpr MenuItem kItems[] = {
    {7, 8, " 1. Capitals"},      {8, 8, " 2. Continents"},      {9, 8, " 3. Population"},
    {10, 8, " 4. Area"},         {11, 8, " 5. Highest points"}, {12, 8, " 6. Rivers and lakes"},
    {13, 8, " 7. Cities"},       {14, 8, " 8. Mixed"},          {7, 42, " 9. Today's round"},
    {9, 42, "10. Hall of fame"}, {11, 42, "11. Level: "},       {13, 42, "12. Return to World Vorna"},
    {14, 42, "13. Quit"},
};

void showTriviaMenu(Screen& screen, const TriviaState& state) {
  screen.setViewport(1, 25);
  screen.setColour(15, 1, 1);
  screen.clearViewport();
  screen.setColour(3, 1);
  drawBox(screen, 2, 78, 2, 23);
  drawBox(screen, 27, 53, 2, 4);
  screen.setColour(14, 1);
  screen.printAt(3, 28, "       Vorna Trivia      ");
  screen.setColour(11, 1);
  screen.printAt(5, 8, "Ten questions a round:");
  screen.printAt(5, 42, "Also:");
  screen.setColour(15, 1);
  for (const auto& item : kItems) screen.printAt(item.row, item.column, item.text);
  screen.printAt(7, 60, "(" + std::to_string(state.today) + ")");
  screen.setColour(14, 1);
  screen.printAt(11, 53, levelTitle(state.level));
  screen.setColour(7, 1);
  screen.printAt(17, 8, "11 switches between the best-known countries and features and");
  screen.printAt(18, 8, "the whole world. Each round has a number: type R and the number");
  screen.printAt(19, 8, "to play that round again (for example R 48213).");
}

// A one-line notice on the bottom row, under everything else.
void showNotice(Screen& screen, const std::string& text) {
  screen.setColour(15, 4);
  std::string line = " " + text + " ";
  if (line.size() > 79) line.resize(79);
  screen.printAt(25, 1, line);
}

// "R 48213", "r48213": the round number typed after an R; none for any other line.
std::optional<long> replayNumber(const std::string& line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || (line[i] != 'R' && line[i] != 'r')) return std::nullopt;
  const std::string rest = line.substr(i + 1);
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  long n = 0;
  std::size_t k = start;
  for (; k < rest.size() && rest[k] >= '0' && rest[k] <= '9'; ++k) {
    if (n > 99'999'999) return -1;  // far beyond any round
    n = n * 10 + (rest[k] - '0');
  }
  if (k == start || rest.find_first_not_of(' ', k) != std::string::npos) return std::nullopt;
  return n;
}

}  // namespace

TriviaExit runTriviaMenu(Session& session, TriviaState& state) {
  Screen& screen = session.screen;
  screen.setTextMode();
  std::random_device entropy;
  std::string notice;
  for (const auto& n : state.notices) notice += (notice.empty() ? "" : "; ") + n;
  for (;;) {
    showTriviaMenu(screen, state);
    if (!notice.empty()) showNotice(screen, notice);
    notice.clear();
    screen.setColour(15, 1);
    screen.placeCursor(21, 8);
    const std::string line = screen.readLine("Enter your choice by number ---> ");
    if (const auto replay = replayNumber(line)) {
      if (roundKindOf(*replay))
        playRound(session, *replay, state);
      else
        notice = "There is no round " + line.substr(line.find_first_of("0123456789")) +
                 ": a round number runs from 1 to 9,999,999, or is a day (20261221).";
      continue;
    }
    const double choice = numericValue(line);
    if (choice >= 1 && choice <= kCategoryCount && choice == static_cast<int>(choice)) {
      const auto category = static_cast<Category>(static_cast<int>(choice) - 1);
      playRound(session, roundNumberFor(category, state.level, entropy()), state);
    } else if (choice == 9) {
      playRound(session, state.today, state);
    } else if (choice == 10) {
      showHallOfFame(session, state);
    } else if (choice == 11) {
      state.level = state.level == Level::WellKnown ? Level::WholeWorld : Level::WellKnown;
    } else if (choice == 12) {
      const std::string path = findProgram(state.worldProgram);
      if (!path.empty()) return TriviaExit{TriviaExit::Kind::ReturnToWorld, path};
      notice = "World Vorna (" + state.worldProgram + ") cannot be started: not found.";
    } else if (choice == 13) {
      return TriviaExit{};
    }
  }
}

}  // namespace vorna
