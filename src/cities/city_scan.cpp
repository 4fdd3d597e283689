// The scan over all city files.
#include "cities/city_scan.h"

namespace vorna {

namespace {

template <typename Test>
void scanWith(const Test& test, const std::function<void(const CityEntry&)>& onHit,
              const std::filesystem::path& folder) {
  walkAllCities(
      [&](const CityEntry& city) {
        if (test(city)) onHit(city);
      },
      folder);
}

}  // namespace

// The kind is decided once, not for every city.
void scanCities(const CityQuery& query, const std::function<void(const CityEntry&)>& onHit,
                const std::filesystem::path& folder) {
  if (query.kind == CityQuery::Kind::PopulationAtLeast)
    scanWith([&](const CityEntry& c) { return query.populationMatches(c); }, onHit, folder);
  else
    scanWith([&](const CityEntry& c) { return query.nameMatches(c); }, onHit, folder);
}

}  // namespace vorna
