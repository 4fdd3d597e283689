// Start-up of the trivia program: settings, terminal, screen and printer; the menu;
// the hand-over back to World Vorna.
#include "trivia/trivia_program.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>

#include "console/curses_terminal.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/settings.h"
#include "trivia/questions.h"
#include "trivia/trivia_menu.h"

namespace vorna {

int runTrivia() {
  // A printer command that stops reading must not kill the program.
  std::signal(SIGPIPE, SIG_IGN);
  const Settings settings = loadSettings();
  TriviaState state;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  state.today = dailyRoundNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  TriviaExit exit;
  {
    CursesTerminal terminal;
    Screen screen(terminal);
    Printer printer(makePrinterSink(settings));
    Session session{screen, printer, settings, {}, {}, {}};
    try {
      exit = runTriviaMenu(session, state);
    } catch (const InputClosed&) {
      exit = TriviaExit{};
    } catch (const std::exception& e) {
      // Whatever went wrong, the user gets their terminal back and a reason.
      terminal.close(false);
      std::fprintf(stderr, "vorna-trivia: %s\n", e.what());
      return 1;
    }
    terminal.close(true);
  }
  if (exit.kind == TriviaExit::Kind::ReturnToWorld) {
    char* argv[] = {const_cast<char*>(exit.program.c_str()), nullptr};
    execv(exit.program.c_str(), argv);
    std::fprintf(stderr, "vorna-trivia: cannot start %s: %s\n", exit.program.c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace vorna
