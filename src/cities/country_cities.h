// The cities of one country, alphabetized or ranked by population, and their printout.
#pragma once

#include <string>

#include "console/session.h"

namespace vorna {

// Profile command L. Takes over the whole screen; the caller saves and restores it.
// Escape at a page wait returns at once, without the print offer.
void listCountryCities(Session& session, const std::string& countryName);

}  // namespace vorna
