// The real terminal, through ncursesw.
#pragma once

#include <cstdio>

#include "console/device_terminal.h"

namespace vorna {

// A DeviceTerminal over curses. End of input, a hang-up, Ctrl-C, Ctrl-D and
// SIGTERM come back as EndOfInput. The terminal is restored when the object goes;
// close() restores it and leaves the last grid visible on the ordinary screen.
class CursesTerminal : public DeviceTerminal {
 public:
  CursesTerminal();
  // Over other streams than the program's own (a terminal of type `type`).
  CursesTerminal(const char* type, std::FILE* output, std::FILE* input);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Restores the terminal; with `keepScreen` the last grid is written out again on
  // the ordinary screen so it stays in view after the program ends.
  void close(bool keepScreen);
};

}  // namespace vorna
