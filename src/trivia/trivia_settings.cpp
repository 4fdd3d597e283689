// The trivia program's sections of vorna.ini.
#include "trivia/trivia_settings.h"

namespace vorna {

TriviaSettings readTriviaSettings(const IniFile& file) {
  TriviaSettings s;
  s.notices = file.notices;
  std::vector<SettingKey> known = kPrinterKeys;
  // World Vorna's own two companion keys share the section.
  known.insert(known.end(), {{"companions", "physical_world"}, {"companions", "trivia"}, {"companions", "world"}});
  for (std::string& n : unknownSettings(file, {"", "printer", "companions"}, known)) s.notices.push_back(std::move(n));
  if (auto n = ignoredProgramSettings(file, {{"printer", "command"}, {"companions", "world"}}))
    s.notices.push_back(std::move(*n));
  s.printer = readPrinterSettings(file, s.notices);
  // A file that is not to be trusted names no program to return to.
  if (file.distrust) return s;
  const std::string world = file.get("companions", "world").value_or(s.worldProgram);
  if (world.empty())
    s.notices.push_back(file.name + ": [companions] world is empty; " + s.worldProgram + " used");
  else
    s.worldProgram = world;
  return s;
}

}  // namespace vorna
