// The Physical World program's menu and its loop.
#pragma once

#include "companion/companion_exit.h"
#include "companion/companion_settings.h"
#include "console/session.h"

namespace vorna {

// Shows the menu until the user quits or World Vorna is to be started.
CompanionExit runPhysicalMenu(Session& session, const CompanionSettings& settings);

}  // namespace vorna
