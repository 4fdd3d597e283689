// Start-up of the trivia program: settings, terminal, screen and printer; the menu;
// the hand-over back to World Vorna.
#include "trivia/trivia_program.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>

#include "console/curses_terminal.h"
#include "console/launch.h"
#include "console/printer.h"
#include "console/screen.h"
#include "trivia/questions.h"
#include "trivia/trivia_menu.h"
#include "trivia/trivia_settings.h"

namespace vorna {

int runTrivia() {
  // A printer command that stops reading must not kill the program.
  std::signal(SIGPIPE, SIG_IGN);
  const TriviaSettings settings = readTriviaSettings(loadIniFile(std::string(kSettingsFile)));
  TriviaState state;
  state.worldProgram = settings.worldProgram;
  state.notices = settings.notices;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  state.today = dailyRoundNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  TriviaExit exit;
  {
    CursesTerminal terminal;
    Screen screen(terminal);
    Printer printer(makePrinterSink(settings.printer, [&terminal] { return terminal.endRequested(); }),
                    settings.printer.pageBreak);
    Session session{screen, printer};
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
    const std::string reason = startProgram(exit.program);
    std::fprintf(stderr, "vorna-trivia: %s\n", reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vorna
