// The main menu and its loop.
#pragma once

#include <string>

#include "console/session.h"
#include "countries/profile_calls.h"
#include "shell/world_settings.h"

namespace vorna {

// How the main menu ended: the user quit (or input ended), or chose a companion
// program that was found and is to be started in this program's place.
struct MenuExit {
  enum class Kind { Quit, StartCompanion };
  Kind kind = Kind::Quit;
  std::string program;  // the companion's path, for StartCompanion
};

void showMainMenu(Screen& screen);

// The menu until the user quits or picks a companion that can be started. The
// settings' notices are shown once, on the bottom row.
MenuExit runMainMenu(Session& session, const WorldSettings& settings, const ProfileCalls& calls);

}  // namespace vorna
