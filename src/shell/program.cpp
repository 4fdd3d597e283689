// Start-up: settings, terminal, screen and printer; the main menu; the hand-over to
// a companion program.
#include "shell/program.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "cities/country_cities.h"
#include "console/curses_terminal.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/settings.h"
#include "shell/help.h"

namespace vorna {

void connectFeatures(Session& session, GeomorphologyReport& report) {
  session.listCountryCities = [&session](const std::string& name) { listCountryCities(session, name); };
  session.showGeomorphology = [&session, &report](const std::string& name) {
    showGeomorphology(session, report, name);
  };
  session.showHelp = [&session] { showHelp(session); };
}

int runProgram() {
  // A printer command that stops reading must not kill the program.
  std::signal(SIGPIPE, SIG_IGN);
  const Settings settings = loadSettings();
  GeomorphologyReport report;
  MenuExit exit;
  {
    CursesTerminal terminal;
    Screen screen(terminal);
    Printer printer(makePrinterSink(settings));
    Session session{screen, printer, settings, {}, {}, {}};
    connectFeatures(session, report);
    try {
      exit = runMainMenu(session);
    } catch (const InputClosed&) {
      exit = MenuExit{};
    } catch (const std::exception& e) {
      // Whatever went wrong, the user gets their terminal back and a reason.
      terminal.close(false);
      std::fprintf(stderr, "vorna: %s\n", e.what());
      return 1;
    }
    terminal.close(true);
  }
  if (exit.kind == MenuExit::Kind::StartCompanion) {
    char* argv[] = {const_cast<char*>(exit.program.c_str()), nullptr};
    execv(exit.program.c_str(), argv);
    std::fprintf(stderr, "vorna: cannot start %s: %s\n", exit.program.c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace vorna
