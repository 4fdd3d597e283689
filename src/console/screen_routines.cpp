// Frames, page waits and the printer notice.
#include "console/screen_routines.h"

#include <cctype>

#include "console/cp437.h"

namespace vorna {

void drawBox(Screen& screen, int left, int right, int top, int bottom) {
  screen.printAt(top, left, "\xC9", true);
  screen.printAt(top, right, "\xBB", true);
  screen.printAt(bottom, left, "\xC8", true);
  screen.printAt(bottom, right, "\xBC", true);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    screen.printAt(row, left, "\xBA", true);
    screen.printAt(row, right, "\xBA", true);
  }
  const std::string run(static_cast<std::size_t>(std::max(0, right - left - 1)), '\xCD');
  screen.printAt(top, left + 1, run, true);
  screen.printAt(bottom, left + 1, run, false);
}

namespace {

const std::string kEscapeContinue = "[E]scape    " + kEnterGlyph + "  to continue ";

// The Escape key answers "E", the letter the prompt names.
std::string waitOnRow25(Screen& screen, int column, const std::string& prompt, bool escapeKey = false) {
  screen.setColour(0, 1);
  screen.placeCursor(25, column);
  std::string line = escapeKey ? screen.readLineOrEscape(prompt).value_or("E") : screen.readLine(prompt);
  screen.setColour(15, 1, 1);
  screen.clearViewport();
  return line;
}

}  // namespace

void waitContinue(Screen& screen) { waitOnRow25(screen, 30, "  " + kEnterGlyph + "  to continue "); }

std::string waitEscapeContinue(Screen& screen) { return waitOnRow25(screen, 25, kEscapeContinue, true); }

bool continueList(Screen& screen) { return continueList(screen, 25, kEscapeContinue); }

bool continueList(Screen& screen, int column, const std::string& prompt) {
  return !isCommand(waitOnRow25(screen, column, prompt, true), 'E');
}

void showRow25Notice(Screen& screen, std::string text) {
  const std::string tail = "  " + kEnterGlyph;
  // 79 columns, so the cursor stays on row 25 for the Enter.
  text.resize(79 - tail.size(), ' ');
  screen.setColour(15, 4);
  screen.printAt(25, 1, text + tail);
  screen.readLine("");
}

void finishPrintout(Screen& screen, Printer& printer) {
  const auto fault = printer.endList();
  if (!fault) return;
  const int fg = screen.foreground(), bg = screen.background();
  const int top = screen.viewportTop(), bottom = screen.viewportBottom();
  const int row = screen.cursorRow(), column = screen.cursorColumn();
  const Page saved = screen.page();
  screen.setViewport(1, 25);
  showRow25Notice(screen, " Printout incomplete: " + *fault);
  // The Enter scrolled the screen; put back what was there before the notice.
  screen.restorePage(saved);
  screen.setColour(fg, bg);
  screen.setViewport(top, bottom);
  screen.placeCursor(row, column);
}

bool isCommand(const std::string& line, char letter) {
  return line.size() == 1 && (line[0] == std::toupper(static_cast<unsigned char>(letter)) ||
                              line[0] == std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace vorna
