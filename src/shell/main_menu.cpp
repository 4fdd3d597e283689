// The main menu screen and its loop.
#include "shell/main_menu.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "cities/city_search.h"
#include "console/picture.h"
#include "console/screen_routines.h"
#include "continents/capitals_list.h"
#include "continents/continents_table.h"
#include "countries/comparison.h"
#include "shell/program.h"

namespace vorna {
namespace {

// The item panel, rows 6 to 20 at column 24; each text is 31 wide.
struct MenuItem {
  int row;
  const char* text;
};
constexpr MenuItem kItems[] = {
    {6, "  1. Search by Country Name.   "},  {8, "  2. Look for City/List Cities."},
    {10, "  3. Search by Continent.      "}, {12, "  4. Make Comparisons          "},
    {14, "  5. Countries listed.         "}, {16, "  6. Physical World program.   "},
    {18, "  7. Vorna trivia program.     "}, {20, "  8. Quit World Vorna.         "},
};

// The companion's executable: a name with a slash as it stands, otherwise the first
// match on PATH. Empty when there is none that may be run.
std::string findProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

// A one-line notice on the menu's bottom row, under everything else.
void showNotice(Screen& screen, const std::string& text) {
  screen.setColour(15, 4);
  std::string line = " " + text + " ";
  if (line.size() > 79) line.resize(79);
  screen.printAt(25, 1, line);
}

}  // namespace

void showMainMenu(Screen& screen) {
  screen.setViewport(1, 25);
  screen.setColour(7, 1, 1);
  screen.clearViewport();
  screen.setColour(7, 3);
  drawBox(screen, 2, 78, 2, 23);
  drawBox(screen, 2, 78, 2, 4);
  drawBox(screen, 25, 53, 2, 4);
  screen.setColour(3, 1);
  screen.printAt(3, 26, "   World Vorna Main Menu   ");
  screen.setColour(7);
  for (int row = 7; row <= 19; row += 2) screen.printAt(row, 24, std::string(31, '\xDB'));
  screen.setColour(4, 7);
  drawBox(screen, 23, 55, 5, 21);
  screen.setColour(1, 7);
  for (const auto& item : kItems) screen.printAt(item.row, 24, item.text);
  screen.setColour(1, 3);
}

MenuExit runMainMenu(Session& session) {
  Screen& screen = session.screen;
  screen.setTextMode();
  screen.setColour(1, 3, 3);
  screen.setViewport(1, 25);
  screen.clearViewport();

  std::string notice;
  for (const auto& n : session.settings.notices) notice += (notice.empty() ? "" : "; ") + n;
  for (;;) {
    showMainMenu(screen);
    if (!notice.empty()) showNotice(screen, notice);
    notice.clear();
    screen.setColour(0, 1);
    screen.placeCursor(22, 5);
    const double choice = numericValue(screen.readLine("Enter your choice by number ---> "));
    if (choice == 1) {
      askCountryName(session);
    } else if (choice == 2) {
      searchCities(session);
    } else if (choice == 3) {
      showContinentsTable(session);
    } else if (choice == 4) {
      compareCountries(session);
    } else if (choice == 5) {
      listCountriesAndCapitals(session);
    } else if (choice == 6 || choice == 7) {
      const std::string& name = choice == 6 ? session.settings.physicalWorldProgram : session.settings.triviaProgram;
      const std::string path = findProgram(name);
      if (!path.empty()) return MenuExit{MenuExit::Kind::StartCompanion, path};
      notice = std::string(choice == 6 ? "The physical-world program" : "The trivia program") + " (" + name +
               ") cannot be started: not found.";
    } else if (choice == 8) {
      return MenuExit{MenuExit::Kind::Quit, {}};
    }
  }
}

}  // namespace vorna
