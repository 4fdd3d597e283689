// The hall of fame's screen and printout.
#pragma once

#include "console/session.h"
#include "trivia/questions.h"

namespace vorna {

// A table a page, from the level given.
void showHallOfFame(Session& session, Level level);

}  // namespace vorna
