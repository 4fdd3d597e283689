// The Physical World program's menu and its loop.
#pragma once

#include "companion/companion_program.h"
#include "console/session.h"

namespace vorna {

// Shows the menu until the user quits or World Vorna is to be started.
CompanionExit runPhysicalMenu(Session& session);

// The program on the real terminal; returns the exit status.
int runPhysicalWorld();

}  // namespace vorna
