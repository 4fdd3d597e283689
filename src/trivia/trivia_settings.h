// The trivia program's settings in vorna.ini: the printer and the way back.
#pragma once

#include <string>
#include <vector>

#include "console/settings.h"

namespace vorna {

struct TriviaSettings {
  PrinterSettings printer;
  std::string worldProgram = "vorna";  // [companions] world
  // One line for each setting that was refused (its default is used), for the
  // start-up notice.
  std::vector<std::string> notices;
};

TriviaSettings readTriviaSettings(const IniFile& file);

}  // namespace vorna
