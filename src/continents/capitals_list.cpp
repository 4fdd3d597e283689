// Every country with its capital: two columns of 22 a screen page, two columns on paper.
#include "continents/capitals_list.h"

#include <vector>

#include "console/screen_routines.h"
#include "countries/country_file.h"
#include "records/fields.h"

namespace vorna {
namespace {

constexpr int kEntriesPerColumn = 22;
constexpr int kPaperPageEntries = 54;
constexpr int kPaperPageGap = 11;
constexpr int kPaperLastLineValue = 66;

std::string entryOf(const CountryRecord& country) {
  return trimRight(country.name) + ", " + trimRight(country.capital);
}

void showList(Screen& screen, const std::vector<CountryRecord>& countries) {
  screen.setColour(7, 1, 1);
  screen.clearViewport();
  screen.setColour(3);
  screen.printAt(1, 3, "Country, Capital");
  screen.printAt(1, 43, "Country, Capital", true);
  screen.printAt(2, 1, kDoubleLine, true);

  screen.setColour(15, 1, 1);
  screen.setViewport(3, 25);
  int row = 3, column = 1;
  for (std::size_t r = 1; r <= countries.size(); ++r) {
    screen.printAt(row, column, entryOf(countries[r - 1]), true);
    ++row;
    // Left column, right column, pause: the same 44-a-page rhythm however long the file.
    if (r % (2 * kEntriesPerColumn) == kEntriesPerColumn) {
      row = 3;
      column = 40;
    } else if (r % (2 * kEntriesPerColumn) == 0) {
      waitContinue(screen);
      row = 3;
      column = 1;
    }
  }
}

// Record r is paired with record r + half, half = n / 2 rounded up, so every record is
// printed exactly once; the last right-hand place of an odd count stays empty.
void printList(Session& session, const std::vector<CountryRecord>& countries) {
  Screen& screen = session.screen;
  Printer& printer = session.printer;
  screen.placeCursor(25, 12);
  screen.readLine("              Ready printer and " + kEnterGlyph + "                   ");
  screen.printAt(25, 12, "                  now printing                         ");

  printer.beginList();
  printer.advanceToColumn(20);
  printer.printText("Countries  and  Capitals  of  the  World", true);
  printer.printText(kDoubleLine, true);
  printer.endLine();

  const std::size_t n = countries.size();
  const std::size_t half = (n + 1) / 2;
  int lineCounter = 1;
  for (std::size_t r = 1; r <= half; ++r) {
    printer.printText(entryOf(countries[r - 1]));
    if (r + half <= n) {
      printer.advanceToColumn(40);
      printer.printText(entryOf(countries[r + half - 1]));
    }
    printer.endLine();
    if (++lineCounter == kPaperPageEntries) {
      lineCounter = 0;
      printer.emptyLines(kPaperPageGap);
    }
  }

  printer.endLine();
  printer.advanceToColumn(60);
  printer.printText(kShortHardcopyFooter, true);
  for (int value = lineCounter; value <= kPaperLastLineValue; ++value) printer.endLine();
  finishPrintout(screen, printer);
}

}  // namespace

void listCountriesAndCapitals(Session& session) {
  Screen& screen = session.screen;
  const std::vector<CountryRecord> countries = readCountryFile();
  screen.setViewport(1, 25);
  for (;;) {
    showList(screen, countries);
    screen.setColour(0, 1);
    screen.placeCursor(25, 12);
    const std::string answer = screen.readLine(" [L]ist again       [P]rint list      " + kEnterGlyph + " for menu ");
    if (isCommand(answer, 'L')) {
      screen.setViewport(1, 25);
      continue;
    }
    if (isCommand(answer, 'P')) printList(session, countries);
    break;
  }
  screen.setViewport(1, 25);
  screen.setColour(15, 1, 1);
}

}  // namespace vorna
