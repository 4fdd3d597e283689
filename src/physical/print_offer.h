// The printer question every list of the program asks before it prints.
#pragma once

#include "console/screen.h"

namespace vorna {

// Row 25 cleared, then "ready printer and <──╜" there and "now printing" in its place;
// the caller prints and finishes the printout.
void askReadyPrinter(Screen& screen);

}  // namespace vorna
