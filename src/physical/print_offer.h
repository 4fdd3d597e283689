// The printer question every list of the program asks before it prints.
#pragma once

#include "console/screen.h"

namespace vorna {

// "ready printer and <──╜" on row 25, then "now printing" in its place; the caller
// prints and finishes the printout.
void readyPrinter(Screen& screen);

}  // namespace vorna
