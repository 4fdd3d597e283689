// The country-name entry screen of main-menu item 1.
#pragma once

#include "console/session.h"
#include "countries/profile_calls.h"

namespace vorna {

// Asks for a country name and shows its profile, again and again; returns when the
// user goes back to the main menu.
void askCountryName(Session& session, const ProfileCalls& calls);

}  // namespace vorna
