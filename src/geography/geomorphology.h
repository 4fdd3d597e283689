// The geomorphology browser: the eight feature lists of a country, and the report
// they fill for printing.
#pragma once

#include <string>

#include "console/session.h"
#include "geography/geomorphology_report.h"

namespace vorna {

// Walks mountains, lakes, rivers, islands, high-elevation cities, waterfalls, meteor
// craters and caves of the country, fills `report` with every row shown, and offers
// the printout. Escape at a page wait ends that kind's list and goes on to the next. `countryName` is the profile's
// 25-character name, or the text typed when the lookup found no country; its first 13 characters select the features.
// Leaves the screen in any state: the caller saved it and puts it back.
void showGeomorphology(Session& session, GeomorphologyReport& report, const std::string& countryName);

}  // namespace vorna
