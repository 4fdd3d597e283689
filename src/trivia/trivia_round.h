// A round of ten questions, its score and the hall of fame entry.
#pragma once

#include "console/session.h"

namespace vorna {

void playRound(Session& session, long roundNumber);

}  // namespace vorna
