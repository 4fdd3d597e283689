// What the two companion programs share around their menus: start-up on the real
// terminal, the settings and data of World Vorna's folder, and the hand-back to
// World Vorna.
#pragma once

#include <functional>
#include <string>

#include "console/session.h"

namespace vorna {

// How a companion's menu ended: the user quit (or input ended), or chose "Return to
// World Vorna" and World Vorna was found (its path in `program`).
struct CompanionExit {
  enum class Kind { Quit, ReturnToWorld };
  Kind kind = Kind::Quit;
  std::string program;
};

// The menu item that hands back to World Vorna.
inline const std::string kReturnToWorldItem = "Return to World Vorna";

// The [companions] world setting of vorna.ini: the program "Return to World Vorna"
// starts; "vorna" when the file or the setting is missing or empty.
std::string worldProgramSetting(const std::string& path = "vorna.ini");

// The menu's answer to "Return to World Vorna": the exit that starts World Vorna when
// it can be found, or none with the notice for the menu's bottom row in `notice`.
std::optional<CompanionExit> returnToWorld(std::string& notice, const std::string& iniPath = "vorna.ini");

// Runs a companion whose menu is `menu` on the real terminal, in the working
// directory's data and settings; starts World Vorna in its place when the menu asks.
// `name` is the program's name for messages. Returns the exit status.
int runCompanion(const char* name, const std::function<CompanionExit(Session&)>& menu);

}  // namespace vorna
