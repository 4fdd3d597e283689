// The hall of fame's screen and printout.
#pragma once

#include "console/session.h"
#include "trivia/trivia_state.h"

namespace vorna {

void showHallOfFame(Session& session, const TriviaState& state);

}  // namespace vorna
