// The name search over the country, index and alias files.
#include "countries/lookup.h"

#include <algorithm>

#include "countries/country_file.h"
#include "records/fields.h"
#include "records/record_file.h"

namespace vorna {
namespace {

template <typename Record>
std::vector<Record> readAll(std::string_view name) {
  const RecordFile file = RecordFile::read(name, Record::kLength);
  std::vector<Record> records;
  records.reserve(file.count());
  for (std::size_t r = 1; r <= file.count(); ++r) records.push_back(Record::decode(file.record(r)));
  return records;
}

// The index and alias files know a name as stored or in small letters only, so an
// entry typed in capitals finds a country but never a mixed-case index entry.
bool referenceNameMatches(std::string_view stored, std::string_view key) {
  std::string p(stored.substr(0, std::min(stored.size(), key.size())));
  return key == p || key == toLowerAscii(p);
}

}  // namespace

NameTables readNameTables() {
  return {readCountryFile(), readAll<IndexRecord>(kIndexFile), readAll<AliasRecord>(kAliasFile)};
}

LookupResult findCountryName(const NameTables& tables, std::string_view typed) {
  LookupResult result;
  if (const auto r = findCountry(tables.countries, typed)) {
    result.outcome = LookupOutcome::Found;
    result.recordNumber = *r;
    result.country = tables.countries[*r - 1];
    return result;
  }
  if (tables.countries.empty()) {
    result.noCountries = true;
    return result;
  }
  const std::string_view key = typed.substr(0, std::min(typed.size(), CountryRecord::kNameWidth));
  for (const IndexRecord& entry : tables.index)
    if (referenceNameMatches(entry.entryName, key)) {
      result.outcome = LookupOutcome::IndexEntry;
      result.indexEntry = entry;
      return result;
    }
  for (const AliasRecord& entry : tables.aliases)
    if (referenceNameMatches(entry.alias, key)) {
      result.outcome = LookupOutcome::AliasEntry;
      result.aliasEntry = entry;
      return result;
    }
  return result;
}

}  // namespace vorna
