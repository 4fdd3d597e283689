// Fuzzes the name fold and the lookup: the on-the-fly prefix test must agree with folding
// the whole name, and a lookup of any typed text ends with at most three distinct suggestions.
#include <algorithm>
#include <cstdint>
#include <string>

#include "countries/lookup.h"
#include "records/name_fold.h"

namespace {

const vorna::NameTables& tables() {
  static const vorna::NameTables t = [] {
    vorna::NameTables n;
    for (const char* name : {"France", "Niger", "Nigeria", "Saint Lucia", "C\x93te d'Ivoire", "United Kingdom"}) {
      vorna::CountryRecord c;
      c.name = name;
      c.capital = "Capital/Second";
      n.countries.push_back(c);
    }
    n.aliases = {{"UK", "United Kingdom"}, {"Gaul", "France"}, {"Nowhere", "Atlantis"}};
    n.index = {{"USSR", "a union"}};
    return n;
  }();
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = bytes.find('\0');
  const std::string typed = bytes.substr(0, cut);
  const std::string stored = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);

  const std::string key = vorna::foldName(typed);
  if (vorna::beginsFolded(stored, key) != vorna::foldName(stored).starts_with(key)) __builtin_trap();
  if (vorna::foldName(key) != key) __builtin_trap();  // folding twice changes nothing
  const std::string place = vorna::foldPlaceName(typed);
  if (vorna::foldPlaceName(place) != place) __builtin_trap();

  const vorna::LookupResult r = vorna::findCountryName(tables(), typed.substr(0, 255));
  if (r.suggestions.size() > 3) __builtin_trap();
  if (r.outcome == vorna::LookupOutcome::Found && (r.recordNumber < 1 || r.recordNumber > tables().countries.size()))
    __builtin_trap();
  for (std::size_t i = 0; i < r.suggestions.size(); ++i)
    if (std::count(r.suggestions.begin(), r.suggestions.end(), r.suggestions[i]) != 1) __builtin_trap();
  return 0;
}
