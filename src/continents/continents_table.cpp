// The continents table: fixed figures, a continent number, then that continent's list.
#include "continents/continents_table.h"

#include <array>
#include <cmath>

#include "console/picture.h"
#include "console/screen_routines.h"
#include "continents/continent_countries.h"

namespace vorna {
namespace {

// The figures are texts of their date, placed where they stand; an empty text is left out.
struct ContinentRow {
  const char* label;  // at column 1
  const char* area;   // ends at column 29
  int areaColumn;
  const char* population;  // ends at column 44
  int populationColumn;
  const char* highestPoint;  // from column 48
};

// clang-format off
constexpr std::array<ContinentRow, 9> kContinentRows = {{
  //  label                     area          col  population        col  highest point
  {" 1  North America",       "9,400,000",  21, "407,200,000",    34, "Mt.McKinley,United States 20,320"},
  {" 2  South America",       "6,900,000",  21, "276,700,000",    34, "Cerro Aconcagua,Argentina 22,831"},
  {" 3  Europe",              "3,800,000",  21, "680,100,000",    34, "Mt.Elbrus, Soviet Union   18,510"},
  {" 4  Asia",                "17,300,000", 20, "2,985,300,000",  32, "Mt.Everest, China, Nepal  29,028"},
  {" 5  Africa",              "11,700,000", 20, "600,600,000",    34, "Mt.Kilimanjaro, Tanzania  19,340"},
  {" 6  Australia",           "2,966,153",  21, "16,065,000",     35, "Mt.Kosciusko,New Sth Wales 7,310"},
  {" 7  Antarctica",          "5,400,000",  21, "",                0, "Vinson Massif             16,864"},
  {" 8  Oceania ",            "",            0, "",                0, ""},
  {"  (incl. New Zealand)",   "333,847",    23, "9,035,000",      36, "Mt.Wilhelm, Pap.New Guin. 14,793"},
}};
// clang-format on

constexpr std::array<const char*, 8> kContinentHeadings = {
    "North  America", "South  America", "Europe", "Asia", "Africa", "Australia", "Antarctica", "Oceania",
};

void drawContinentsTable(Screen& screen) {
  screen.setViewport(1, 25);
  screen.setColour(3, 1, 1);
  screen.clearViewport();
  screen.printAt(1, 22, "Continents and Island Groups Listed", true);
  screen.printAt(3, 33, "CONTINENTS:", true);
  screen.printAt(4, 24, "area");
  screen.printAt(4, 36, "est.pop.", true);
  screen.printAt(5, 1, "    continent");
  screen.printAt(5, 21, "(sq.miles)");
  screen.printAt(5, 35, "(Jan 1987)");
  screen.printAt(5, 52, "highest point (feet)", true);
  screen.printAt(6, 1, kDoubleLine, true);

  screen.setColour(15, 1);
  int row = 7;
  for (const ContinentRow& c : kContinentRows) {
    screen.printAt(row, 1, c.label);
    if (*c.area) screen.printAt(row, c.areaColumn, c.area);
    if (*c.population) screen.printAt(row, c.populationColumn, c.population);
    if (*c.highestPoint) screen.printAt(row, 48, c.highestPoint);
    screen.lineEnd();
    ++row;
  }

  screen.setColour(3, 1);
  screen.printAt(16, 1, kDoubleLine, true);
  screen.printAt(17, 1, "      world");
  screen.printAt(17, 20, "57,800,000");
  screen.printAt(17, 32, "4,975,000,000", true);

  screen.setColour(0, 1);
  screen.printAt(24, 15, "  select by number:           " + kEnterGlyph + " for menu      ");
}

// The heading of a continent number; any other number is titled with the typed text.
std::string headingFor(double k, const std::string& typed) {
  if (k >= 1 && k <= 8 && k == std::floor(k)) return kContinentHeadings[static_cast<std::size_t>(k) - 1];
  return typed;
}

}  // namespace

void showContinentsTable(Session& session) {
  Screen& screen = session.screen;
  for (;;) {
    drawContinentsTable(screen);
    screen.placeCursor(24, 34);
    const std::string typed = screen.readLine("");
    const double k = numericValue(typed);
    if (k == 0) return;
    const std::string heading = headingFor(k, typed);

    std::string answer;
    do {
      answer = listContinentCountries(session, k, heading);
    } while (isCommand(answer, 'L'));
    if (isCommand(answer, 'P')) printContinentCountries(session, k, heading);
  }
}

}  // namespace vorna
