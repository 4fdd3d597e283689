// The geomorphology report: every row the browser showed for a country, kept for the
// printout, and the metric figures both of them show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/session.h"

namespace vorna {

// A row of a ranked list: the world rank, the name at its full field width, and the
// measure in feet, miles or square miles.
struct RankedRow {
  float rank = 0;
  std::string name;
  float measure = 0;
};

struct WaterfallRow {
  std::string name;
  float dropFeet = 0;  // 0: not recorded
  std::string source;
};

// Created once by the shell and reused by every browse: each kind's list is emptied
// when the browser reaches that kind and filled in the order rows are shown. A list
// starts with room for its usual rows and grows past that, so the printout always
// holds every row the screen showed.
struct GeomorphologyReport {
  static constexpr std::size_t kMountainRows = 110, kLakeRows = 40, kRiverRows = 90, kIslandRows = 30,
                               kHighCityRows = 50, kWaterfallRows = 50, kCraterRows = 50, kCaveRows = 50;

  GeomorphologyReport();

  std::vector<RankedRow> mountains, lakes, rivers, islands, highCities;
  std::vector<WaterfallRow> waterfalls;
  std::vector<std::string> craters, caves;  // the display lines as stored

  std::size_t rowCount() const;
};

// Metric figures for display: the imperial value converted by the exact factor and
// rounded to the nearest whole unit (halves away from zero): 12,388 ft → 3,776 m,
// 1,000 mi² → 2,590 km², 1,000 mi → 1,609 km.
double metres(double feet);
double squareKilometres(double squareMiles);
double kilometres(double miles);

// The rows that stand alike on the screen and on paper, written to either (a Screen or
// a Printer); the caller ends the line. Ranked rows differ between the two only in
// their columns and pictures, which each caller gives as its layout says.
template <typename Out>
void writeRankedRow(Out& out, const RankedRow& row, int rankColumn, int measureColumn, std::string_view imperial,
                    std::string_view metric, double (*toMetric)(double)) {
  out.advanceToColumn(rankColumn);
  out.printNumber(row.rank);
  out.advanceToColumn(17);
  out.printText(row.name);
  out.advanceToColumn(measureColumn);
  out.printPicture(imperial, row.measure);
  out.printPicture(metric, toMetric(row.measure));
}

template <typename Out>
void writeWaterfallRow(Out& out, const WaterfallRow& row) {
  out.advanceToColumn(4);
  out.printText(row.name);
  if (row.dropFeet == 0) {
    out.printText("      (unk)    (unk)  ");
  } else {
    out.printPicture("      #,###_ ft", row.dropFeet);
    out.printPicture(" #,###_ m", metres(row.dropFeet));
  }
  out.advanceToColumn(57);
  out.printText(row.source);
}

// Sends the report to the printer as one list: the title at `titleColumn`, a section
// per kind that has rows, in browsing order, and the hardcopy footer.
void printGeomorphologyReport(Session& session, const std::string& countryName, int titleColumn,
                              const GeomorphologyReport& report);

}  // namespace vorna
