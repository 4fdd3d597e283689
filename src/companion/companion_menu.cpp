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

}  // namespace

void showCompanionMenu(Screen& screen, const CompanionMenu& menu) {
  const int count = std::min(static_cast<int>(menu.items.size()), kMostItems);
  drawMenuFrame(screen, menu.title);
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

}  // namespace vorna
