// The world ranking of one kind of feature, 20 rows a page, over the whole world or
// one continent.
#pragma once

#include "console/session.h"
#include "geography/feature_records.h"

namespace vorna {

// At the page prompt: Enter the next page (after the last, back to the menu), E
// ends, P prints the whole list, C chooses a continent (or the whole world again), a
// rank or the beginning of a name shows that feature's card and goes on from it.
void showWorldRanking(Session& session, FeatureKind kind);

}  // namespace vorna
