// The shown figures of a country: populations, areas and the densities made of them.
#include "countries/figures.h"

#include <cmath>

namespace vorna {

double roundedTo(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  return std::copysign(std::floor(std::fabs(value) * scale + 0.5) / scale, value);
}

double shownPopulation(double thousands) {
  // Below a thousand people "0,000" would say nothing; the people are counted instead.
  if (std::fabs(thousands) < 1.0) return roundedTo(thousands * 1000.0, 0);
  return roundedTo(thousands, 0) * 1000.0;
}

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
