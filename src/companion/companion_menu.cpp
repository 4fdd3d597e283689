// The companions' menu screen.
#include "companion/companion_menu.h"

#include <algorithm>

#include "console/picture.h"
#include "console/screen_routines.h"

namespace vorna {
namespace {

// The item panel: 35 columns from column 23, one row an item from row 6, in a red
// frame; the panel stands as tall as the items need.
constexpr int kPanelColumn = 23, kPanelWidth = 35, kFirstItemRow = 6, kMostItems = 15;

std::string centred(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  const std::size_t left = (width - text.size()) / 2;
  return std::string(left, ' ') + text + std::string(width - text.size() - left, ' ');
}

}  // namespace

void showCompanionMenu(Screen& screen, const CompanionMenu& menu) {
  const int count = std::min(static_cast<int>(menu.items.size()), kMostItems);
  screen.setViewport(1, 25);
  screen.setColour(7, 1, 1);
  screen.clearViewport();
  screen.setColour(7, 3);
  drawBox(screen, 2, 78, 2, 23);
  drawBox(screen, 2, 78, 2, 4);
  drawBox(screen, 25, 53, 2, 4);
  screen.setColour(3, 1);
  screen.printAt(3, 26, centred(menu.title, 27));
  screen.setColour(4, 7);
  drawBox(screen, kPanelColumn - 1, kPanelColumn + kPanelWidth, kFirstItemRow - 1, kFirstItemRow + count);
  screen.setColour(1, 7);
  for (int i = 0; i < count; ++i) {
    std::string text =
        (i + 1 < 10 ? "   " : "  ") + std::to_string(i + 1) + ". " + menu.items[static_cast<std::size_t>(i)];
    text.resize(kPanelWidth, ' ');
    screen.printAt(kFirstItemRow + i, kPanelColumn, text);
  }
  screen.setColour(1, 3);
}

std::string askMenuLine(Screen& screen) {
  screen.setColour(0, 1);
  screen.placeCursor(22, 5);
  return screen.readLine("Enter your choice by number ---> ");
}

double askMenuChoice(Screen& screen) { return numericValue(askMenuLine(screen)); }

void showMenuNotice(Screen& screen, const std::string& text) {
  screen.setColour(15, 4);
  std::string line = " " + text + " ";
  if (line.size() > 79) line.resize(79);
  screen.printAt(25, 1, line);
}

}  // namespace vorna
