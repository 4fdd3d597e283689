// The scan behind the city search: every city of the eight files that meets a query.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "cities/city_files.h"

namespace vorna {

// What one scan looks for: cities whose names begin with a typed text, or cities of
// at least a population.
struct CityQuery {
  enum class Kind { NameBeginning, PopulationAtLeast };
  Kind kind = Kind::NameBeginning;
  std::string entry;  // as typed, blanks included (NameBeginning)
  bool entryHasCapital = false;
  float threshold = 0;  // thousands (PopulationAtLeast)
  // The two first characters a matching name can begin with (the typed one, and its
  // capital when it is a small letter and the entry has no capital): most names fail
  // on them, without the full test.
  char first = 0, firstCapital = 0;

  static CityQuery nameBeginning(std::string typed) {
    CityQuery q{Kind::NameBeginning, std::move(typed), false, 0};
    q.entryHasCapital = hasCapital(q.entry);
    if (!q.entry.empty()) {
      q.first = q.firstCapital = q.entry[0];
      if (!q.entryHasCapital && q.first >= 'a' && q.first <= 'z')
        q.firstCapital = static_cast<char>(q.first - 'a' + 'A');
    }
    return q;
  }
  static CityQuery populationAtLeast(float thousands) { return {Kind::PopulationAtLeast, {}, false, thousands}; }

  // The one test of a city name against the entry.
  bool nameMatches(const CityEntry& city) const {
    const std::string_view name = city.name();
    if (!entry.empty() && name[0] != first && name[0] != firstCapital) return false;
    return beginsAsTyped(name, entry, entryHasCapital);
  }
  // Single precision on both sides, so a threshold typed as a stored figure includes
  // that city.
  bool populationMatches(const CityEntry& city) const { return city.population() >= threshold; }
  bool matches(const CityEntry& city) const {
    return kind == Kind::PopulationAtLeast ? populationMatches(city) : nameMatches(city);
  }
};

// Walks all eight files of `folder` in order, each read once, and calls onHit for
// every city that meets the query, in stored order. The entry's views live only for
// the call.
void scanCities(const CityQuery& query, const std::function<void(const CityEntry&)>& onHit,
                const std::filesystem::path& folder = ".");

}  // namespace vorna
