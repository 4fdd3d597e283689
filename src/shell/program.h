// Start-up and the whole run of the program on the real terminal.
#pragma once

namespace vorna {

// Runs the program; returns the exit status.
int runProgram();

}  // namespace vorna
