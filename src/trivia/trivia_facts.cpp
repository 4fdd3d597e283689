// Reading the quiz's facts from the record files.
#include "trivia/trivia_facts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "cities/city_files.h"
#include "countries/country_record.h"
#include "geography/feature_files.h"
#include "records/fields.h"
#include "records/record_file.h"

namespace vorna {
namespace {

// A figure a question can stand on: a finite, positive number.
double usable(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

// A printable name: no control bytes, not empty.
bool printable(const std::string& text) {
  if (text.empty()) return false;
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

int foldContinent(int code) {
  if (code >= 1 && code <= 8) return code;
  if (code >= 101 && code <= 108) return code - 100;
  return 0;  // two continents (111) or unknown: no continent question can stand on it
}

std::vector<CountryFact> readCountries(const std::filesystem::path& folder) {
  const RecordFile file = RecordFile::read(kCountryFile, CountryRecord::kLength, folder);
  std::vector<CountryFact> countries;
  for (std::size_t r = 1; r <= file.count(); ++r) {
    const CountryRecord c = CountryRecord::decode(file.record(r));
    CountryFact f;
    f.name = trimRight(c.name);
    if (!printable(f.name)) continue;
    f.capital = trimRight(c.capital);
    if (!printable(f.capital)) f.capital.clear();
    f.continent = foldContinent(c.continent);
    f.population = usable(c.population) * 1000.0;
    f.areaSqMiles = usable(c.area);
    countries.push_back(std::move(f));
  }
  std::vector<std::size_t> order(countries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return countries[a].population > countries[b].population; });
  for (std::size_t i = 0; i < order.size(); ++i) countries[order[i]].populationRank = static_cast<int>(i + 1);
  return countries;
}

// The one country a feature's country field names; none when no country or more
// than one matches it.
std::optional<std::size_t> countryOfField(const std::vector<CountryFact>& countries, const std::string& field,
                                          std::size_t width) {
  if (trimRight(field).empty()) return std::nullopt;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < countries.size(); ++i) {
    if (!countryFieldMatches(field, width, countries[i].name)) continue;
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}

template <typename Record, typename Figure>
std::vector<FeatureFact> readFeatures(FeatureKind kind, const std::vector<CountryFact>& countries,
                                      const std::filesystem::path& folder, Figure figure) {
  const FeatureFile& ff = featureFile(kind);
  const RecordFile file = RecordFile::read(ff.name, ff.recordLength, folder);
  std::vector<FeatureFact> features;
  std::map<std::string, std::size_t> byName;  // a feature on a border may have a row per country
  for (std::size_t r = 1; r <= file.count(); ++r) {
    const Record record = Record::decode(file.record(r));
    const std::string name = trimRight(record.name);
    const double value = usable(figure(record));
    if (!printable(name) || value == 0) continue;
    auto [it, fresh] = byName.try_emplace(name, features.size());
    if (fresh) features.push_back(FeatureFact{name, {}, value, static_cast<int>(r)});
    FeatureFact& f = features[it->second];
    if (f.figure != value) f.figure = 0;  // two rows that disagree: no figure to trust
    for (std::size_t i = 0; i < Record::kCountries.size(); ++i) {
      const auto c = countryOfField(countries, record.countries[i], Record::kCountries[i].width);
      if (c && std::find(f.countries.begin(), f.countries.end(), *c) == f.countries.end()) f.countries.push_back(*c);
    }
  }
  std::erase_if(features, [](const FeatureFact& f) { return f.figure == 0 || f.countries.empty(); });
  return features;
}

std::vector<CityFact> readCities(const std::vector<CountryFact>& countries, const std::filesystem::path& folder) {
  std::map<std::string, std::size_t> countryByName;
  for (std::size_t i = 0; i < countries.size(); ++i)
    countryByName.emplace(countries[i].name.substr(0, kCountryCompareWidth), i);
  std::vector<CityFact> cities;
  std::map<std::string, int> seen;
  walkAllCities(
      [&](const CityEntry& c) {
        const std::string name = trimRight(c.name());
        const std::string country = trimRight(c.country.substr(0, kCountryCompareWidth));
        const auto it = countryByName.find(country);
        const double people = usable(c.population()) * 1000.0;
        if (!printable(name) || it == countryByName.end() || people == 0) return;
        if (++seen[name] == 1) cities.push_back(CityFact{name, it->second, people});
      },
      folder);
  // A name found in two countries (or twice in one) has no single answer.
  std::erase_if(cities, [&](const CityFact& c) { return seen[c.name] != 1; });
  return cities;
}

}  // namespace

const char* continentTitle(int continent) {
  static const char* const kNames[] = {"",       "North America", "South America", "Europe", "Asia",
                                       "Africa", "Australia",     "Antarctica",    "Oceania"};
  return continent >= 1 && continent <= 8 ? kNames[continent] : "";
}

TriviaFacts readTriviaFacts(const std::filesystem::path& folder) {
  TriviaFacts facts;
  facts.countries = readCountries(folder);
  facts.mountains = readFeatures<MountainRecord>(FeatureKind::Mountains, facts.countries, folder,
                                                 [](const MountainRecord& m) { return m.elevationFeet; });
  facts.rivers = readFeatures<RiverRecord>(FeatureKind::Rivers, facts.countries, folder,
                                           [](const RiverRecord& v) { return v.lengthMiles; });
  facts.lakes = readFeatures<LakeRecord>(FeatureKind::Lakes, facts.countries, folder,
                                         [](const LakeRecord& l) { return l.areaSqMiles; });
  facts.cities = readCities(facts.countries, folder);
  return facts;
}

}  // namespace vorna
