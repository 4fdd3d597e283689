// Start-up and the whole run of the trivia program.
#pragma once

namespace vorna {

// Runs the trivia program on the real terminal; returns the exit status.
int runTrivia();

}  // namespace vorna
