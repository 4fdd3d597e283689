// What the trivia program's screens share for one run: the level, today, the way back.
#pragma once

#include <string>
#include <vector>

#include "trivia/questions.h"

namespace vorna {

// How the menu ended: quit (or input ended), or back to World Vorna.
struct TriviaExit {
  enum class Kind { Quit, ReturnToWorld };
  Kind kind = Kind::Quit;
  std::string program;  // World Vorna's path, for ReturnToWorld
};

// The state of one run of the menu: the level chosen and today's date.
struct TriviaState {
  Level level = Level::WellKnown;
  long today = 0;                      // today's round number (YYYYMMDD)
  std::string worldProgram = "vorna";  // the setting [companions] world
  std::vector<std::string> notices;    // the settings' faults, for the menu's first showing
};

}  // namespace vorna
