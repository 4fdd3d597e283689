// The scan behind the city search: every city of the eight files that meets a query.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "cities/city_files.h"
#include "records/name_fold.h"

namespace vorna {

// What one scan looks for: cities whose names begin with a typed text (case, accents,
// punctuation and blanks folded on both sides), or cities of at least a population.
struct CityQuery {
  enum class Kind { NameBeginning, PopulationAtLeast };
  Kind kind = Kind::NameBeginning;
  std::string entry;  // as typed, blanks included (NameBeginning)
  // The entry as names compare (foldName), folded once for the whole scan.
  std::string foldedEntry;
  float threshold = 0;  // thousands (PopulationAtLeast)

  static CityQuery nameBeginning(std::string typed) {
    std::string folded = foldName(typed);
    return {Kind::NameBeginning, std::move(typed), std::move(folded), 0};
  }
  static CityQuery populationAtLeast(float thousands) { return {Kind::PopulationAtLeast, {}, {}, thousands}; }

  bool matches(const CityEntry& city) const {
    // Single precision on both sides, so a threshold typed as a stored figure
    // includes that city.
    return kind == Kind::PopulationAtLeast ? city.population() >= threshold : beginsFolded(city.name(), foldedEntry);
  }
};

// Walks all eight files of `folder` in order, each read once, and calls onHit for
// every city that meets the query, in stored order. The entry's views live only for
// the call.
void scanCities(const CityQuery& query, const std::function<void(const CityEntry&)>& onHit,
                const std::filesystem::path& folder = ".");

}  // namespace vorna
