// The shown figures of a country: populations, areas and the densities made of them.
#include "countries/figures.h"

#include <cmath>

namespace vorna {

CountryFigures countryFigures(const CountryRecord& country) {
  CountryFigures f;
  f.population = shownPopulation(country.population);
  f.area = roundedTo(static_cast<double>(country.area), 1);
  // A figure that is no number makes none of the density either, so it shows as such.
  if (f.area != 0)
    f.density = std::isfinite(f.area) && std::isfinite(f.population) ? f.population / f.area : std::nan("");
  return f;
}

}  // namespace vorna
