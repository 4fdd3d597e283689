// The countries of one continent, on screen 21 a page and on paper 55 lines a page.
#include "continents/continent_countries.h"

#include <vector>

#include "console/screen_routines.h"
#include "countries/country_file.h"
#include "records/cp437.h"

namespace vorna {
namespace {

const std::string kTitle = "    Countries of ";
const std::string kPopulationPicture = " #,###,###_,000  ";
const std::string kScreenAreaPicture = "   #,###,###.#";
// Paper is wider than the screen row needs: two more blanks before the area.
const std::string kPaperAreaPicture = "     #,###,###.#";

constexpr int kRowsPerScreenPage = 21;
constexpr int kPaperPageLines = 55;  // printed lines before the page gap
constexpr int kPaperPageGap = 11;    // empty lines that finish a 66-line page
constexpr int kPaperLastLineValue = 64;

// One country's row, the same on the screen and on paper but for the area's picture.
template <typename Out>
void writeCountryRow(Out& out, const CountryRecord& country, std::string_view areaPicture) {
  out.advanceToColumn(3);
  out.printText(country.name);
  out.advanceToColumn(29);
  out.printText(country.capital);
  out.printPicture(kPopulationPicture, country.population);
  out.printPicture(areaPicture, country.area, true);
}

template <typename Output>
void columnHeadings(Output& out) {
  out.advanceToColumn(5);
  out.printText("Country");
  out.advanceToColumn(31);
  out.printText("Capital");
  out.advanceToColumn(52);
  out.printText("Population");
  out.advanceToColumn(66);
  out.printText("Area (sq.mi.)", true);
}

}  // namespace

bool isInContinent(std::int16_t code, double k) {
  const double c = code;
  return c == k || c == k + 100 || (code == 111 && (k == 3 || k == 4));
}

std::string listContinentCountries(Session& session, double k, const std::string& heading) {
  Screen& screen = session.screen;
  const std::vector<CountryRecord> countries = readCountryFile();
  int rowCounter = 1;

  screen.setColour(3, 1, 1);
  screen.setViewport(1, 25);
  screen.clearViewport();
  screen.printAt(1, 22, kTitle + heading, true);
  screen.placeCursor(2, 1);
  columnHeadings(screen);
  screen.printAt(3, 1, kDoubleLine, true);

  screen.setViewport(4, 25);
  screen.clearViewport();
  screen.setColour(15, 1);
  for (const CountryRecord& country : countries) {
    if (!isInContinent(country.continent, k)) continue;
    writeCountryRow(screen, country, kScreenAreaPicture);
    if (++rowCounter == kRowsPerScreenPage + 1) {
      rowCounter = 1;
      waitContinue(screen);
    }
  }

  screen.setColour(0, 1);
  screen.placeCursor(25, 11);
  return screen.readLine(" [L]ist again          [P]rint list         " + kEnterGlyph + " for menu ");
}

void printContinentCountries(Session& session, double k, const std::string& heading) {
  Screen& screen = session.screen;
  Printer& printer = session.printer;

  screen.placeCursor(25, 11);
  screen.readLine("               Ready printer and  " + kEnterGlyph + "                     ");
  screen.printAt(25, 11, "                     now printing                          ");

  printer.beginList();
  printer.advanceToColumn(22);
  printer.printText(kTitle + heading + "    ", true);
  columnHeadings(printer);
  printer.printText(kDoubleLine, true);
  printer.endLine();

  const std::vector<CountryRecord> countries = readCountryFile();
  int lineCounter = 4;
  for (const CountryRecord& country : countries) {
    if (!isInContinent(country.continent, k)) continue;
    writeCountryRow(printer, country, kPaperAreaPicture);
    if (++lineCounter == kPaperPageLines) {
      printer.emptyLines(kPaperPageGap);
      // Only a sign of progress: printing goes straight on.
      screen.printAt(24, 19, "        " + kEnterGlyph + " to continue        ");
      lineCounter = 0;
    }
  }

  printer.endLine();
  printer.advanceToColumn(55);
  printer.printText(kHardcopyFooter, true);
  lineCounter += 2;
  for (int value = lineCounter; value <= kPaperLastLineValue; ++value) printer.endLine();
  finishPrintout(screen, printer);
}

}  // namespace vorna
