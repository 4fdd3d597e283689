// The trivia program's menu.
#pragma once

#include "console/session.h"
#include "trivia/trivia_state.h"

namespace vorna {

TriviaExit runTriviaMenu(Session& session, TriviaState& state);

}  // namespace vorna
