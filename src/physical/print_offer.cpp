// The ready-printer prompt.
#include "physical/print_offer.h"

#include "console/screen_routines.h"

namespace vorna {

void readyPrinter(Screen& screen) {
  screen.setColour(0, 1);
  screen.printAt(25, 1, std::string(79, ' '));
  screen.placeCursor(25, 25);
  screen.readLine("    ready printer and " + kEnterGlyph + "    ");
  screen.setColour(0, 1);
  screen.printAt(25, 1, std::string(79, ' '));
  screen.printAt(25, 25, "        now printing         ");
}

}  // namespace vorna
