// The cities of one country, alphabetized or ranked by population, and their printout.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/session.h"

namespace vorna {

// Profile command L. Takes over the whole screen; the caller saves and restores it.
// Escape at a page wait returns at once, without the print offer.
void listCountryCities(Session& session, const std::string& countryName);

// Sorts places 1 to k (indices 0 to k − 1) of the two parallel lists, largest
// population first, by a plain exchange sort. Equal populations end in whatever
// order its exchanges leave them, and the ranked list shows that order, so no other
// sort will do.
void rankByPopulation(std::vector<std::string>& names, std::vector<float>& populations, std::size_t k);

}  // namespace vorna
