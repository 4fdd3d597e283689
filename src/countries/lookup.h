// The country lookup as a search: a typed name in, what it names out. Nothing is drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "countries/country_record.h"
#include "countries/name_records.h"

namespace vorna {

enum class LookupOutcome { Found, IndexEntry, AliasEntry, NotListed };

// The three files a lookup reads, each whole and in file order.
struct NameTables {
  std::vector<CountryRecord> countries;
  std::vector<IndexRecord> index;
  std::vector<AliasRecord> aliases;
};

// Reads the country, index and alias files afresh; a missing file gives no records.
NameTables readNameTables();

struct LookupResult {
  LookupOutcome outcome = LookupOutcome::NotListed;
  std::size_t recordNumber = 0;  // Found: in the country file, from 1
  CountryRecord country;         // Found
  IndexRecord indexEntry;        // IndexEntry
  AliasRecord aliasEntry;        // AliasEntry
  // NotListed because the country file holds no record at all.
  bool noCountries = false;
};

LookupResult findCountryName(const NameTables& tables, std::string_view typed);

}  // namespace vorna
