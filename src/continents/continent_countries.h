// The countries of one continent: the paged screen list and its printout.
#pragma once

#include <cstdint>
#include <string>

#include "console/session.h"

namespace vorna {

// A country with continent code `code` belongs to continent `k`: code k, code k + 100
// (a country with local spellings), or code 111 (Europe and Asia) for k = 3 or 4.
// Compared as reals, so k = 3.5 selects nothing and k = 11 selects code 111.
bool isInContinent(std::int16_t code, double k);

// Lists the countries of continent k, 21 a page, under "Countries of <heading>";
// answers the line typed at the closing "[L]ist again  [P]rint list" prompt, which
// Escape at a page wait brings at once. When k selects no country, a one-line
// message and a page wait stand in place of the list, and the answer is empty.
std::string listContinentCountries(Session& session, double k, const std::string& heading);

// The same selection on paper, after the ready-printer prompt on row 25.
void printContinentCountries(Session& session, double k, const std::string& heading);

}  // namespace vorna
