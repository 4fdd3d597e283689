// How the shell joins the features that may not know each other.
#pragma once

#include "console/session.h"
#include "countries/profile_calls.h"
#include "geography/geomorphology.h"

namespace vorna {

// The profile's calls into the cities, geography and help screens; both arguments
// must outlive the calls.
ProfileCalls connectFeatures(Session& session, GeomorphologyReport& report);

}  // namespace vorna
