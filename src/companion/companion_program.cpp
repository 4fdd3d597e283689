// Start-up of a companion program and its hand-back to World Vorna.
#include "companion/companion_program.h"

#include <ini.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>

#include "companion/program_launch.h"
#include "console/curses_terminal.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/settings.h"

namespace vorna {

std::string worldProgramSetting(const std::string& path) {
  std::string world = "vorna";
  std::error_code ec;
  // Only a plain file is read, as World Vorna reads it.
  if (!std::filesystem::is_regular_file(path, ec)) return world;
  ini_parse(
      path.c_str(),
      [](void* user, const char* section, const char* name, const char* value) -> int {
        if (std::strcmp(section, "companions") == 0 && std::strcmp(name, "world") == 0 && *value != '\0')
          *static_cast<std::string*>(user) = value;
        return 1;
      },
      &world);
  return world;
}

std::optional<CompanionExit> returnToWorld(std::string& notice, const std::string& iniPath) {
  const std::string name = worldProgramSetting(iniPath);
  const std::string path = findProgram(name);
  if (!path.empty()) return CompanionExit{CompanionExit::Kind::ReturnToWorld, path};
  notice = "World Vorna (" + name + ") cannot be started: not found.";
  return std::nullopt;
}

int runCompanion(const char* name, const std::function<CompanionExit(Session&)>& menu) {
  // A printer command that stops reading must not kill the program.
  std::signal(SIGPIPE, SIG_IGN);
  const Settings settings = loadSettings();
  CompanionExit exit;
  {
    CursesTerminal terminal;
    Screen screen(terminal);
    Printer printer(makePrinterSink(settings));
    Session session{screen, printer, settings, {}, {}, {}};
    try {
      exit = menu(session);
    } catch (const InputClosed&) {
      exit = CompanionExit{};
    } catch (const std::exception& e) {
      // Whatever went wrong, the user gets their terminal back and a reason.
      terminal.close(false);
      std::fprintf(stderr, "%s: %s\n", name, e.what());
      return 1;
    }
    terminal.close(true);
  }
  if (exit.kind == CompanionExit::Kind::ReturnToWorld) {
    startProgram(exit.program);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", name, exit.program.c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace vorna
