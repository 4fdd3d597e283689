// A country's political subdivisions, three columns a page.
#pragma once

#include <string>

#include "console/session.h"

namespace vorna {

// Profile command S: the country's block under "<label> of <name>", or a one-line
// message when it has none. Escape at a page wait returns at once.
void listSubdivisions(Session& session, const std::string& countryName, const std::string& label);

}  // namespace vorna
