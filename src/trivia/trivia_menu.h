// The trivia program's menu.
#pragma once

#include "companion/companion_exit.h"
#include "companion/companion_settings.h"
#include "console/session.h"
#include "trivia/questions.h"

namespace vorna {

// What the menu keeps between its screens: the level chosen, and today's round.
struct TriviaState {
  Level level = Level::WellKnown;
  long today = 0;  // today's round number (YYYYMMDD)
};

CompanionExit runTriviaMenu(Session& session, const CompanionSettings& settings, TriviaState& state);

}  // namespace vorna
