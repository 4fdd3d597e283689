// A round of ten questions, its score and the hall of fame entry.
#pragma once

#include "console/session.h"
#include "trivia/trivia_state.h"

namespace vorna {

void playRound(Session& session, long roundNumber, const TriviaState& state);

}  // namespace vorna
