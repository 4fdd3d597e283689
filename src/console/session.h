// What outlives one screen, handed to every screen routine.
#pragma once

#include "console/printer.h"
#include "console/screen.h"

namespace vorna {

// The program owns both for the whole run.
struct Session {
  Screen& screen;
  Printer& printer;
};

}  // namespace vorna
