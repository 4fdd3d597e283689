// The real terminal, through ncursesw.
#pragma once

#include "console/terminal.h"

namespace vorna {

// Draws the 25 × 80 grid at the top left of the terminal and reads keys. While the
// terminal is smaller than 80 × 25 it shows a short notice instead, until it is made
// large enough. End of input, a hang-up, Ctrl-C, Ctrl-D and SIGTERM come back as
// EndOfInput. The terminal is restored when the object goes; close() restores it and
// leaves the last grid visible on the ordinary screen.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const Page& page, int cursorRow, int cursorColumn, int border) override;
  Key readKey() override;
  void tone(int hz, int milliseconds) override;
  bool endRequested() const override;

  // Restores the terminal; with `keepScreen` the last grid is written out again
  // below the prompt's line so it stays in view after the program ends.
  void close(bool keepScreen);

 private:
  bool tooSmall() const;
  void draw();
  void drawNotice();

  Page page_{};
  int cursorRow_ = 1, cursorColumn_ = 1;
  bool open_ = false;
  bool brightColours_ = false;
};

}  // namespace vorna
