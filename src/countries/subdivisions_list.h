// A country's political subdivisions, three columns a page.
#pragma once

#include <string>

#include "console/session.h"

namespace vorna {

void listSubdivisions(Session& session, const std::string& countryName, const std::string& label);

}  // namespace vorna
