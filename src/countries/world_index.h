// The world index browser: every name of the index file, two columns a page.
#pragma once

#include "console/session.h"

namespace vorna {

// Escape at a page wait returns at once, as the closing Enter would.
void browseWorldIndex(Session& session);

}  // namespace vorna
