// The three-file name search and the messages it leaves on the profile frame.
#include "countries/lookup.h"

#include <algorithm>
#include <string_view>

#include "console/picture.h"
#include "countries/country_file.h"
#include "countries/name_records.h"
#include "countries/profile_texts.h"
#include "records/fields.h"
#include "records/record_file.h"

namespace vorna {
namespace {

const std::string kIndexOnly = "                index file only on ";
const std::string kListedAs = " is listed as ";
const std::string kSorry = " Sorry.  No listing under ";
const std::string kPleaseCheck = " Please check list of countries or browse index, then try again. ";
const std::string kNoCountryFile = " The country file vornadat.70A is missing or empty: nothing to look up. ";

// The index and alias files know a name as stored or in small letters only, so an
// entry typed in capitals finds a country but never a mixed-case index entry.
bool referenceNameMatches(std::string_view stored, std::string_view key) {
  std::string p(stored.substr(0, std::min(stored.size(), key.size())));
  return key == p || key == toLowerAscii(p);
}

}  // namespace

LookupOutcome lookUpCountry(Screen& screen, const std::string& typedName, CurrentCountry& current) {
  current = CurrentCountry{};
  current.name = typedName;
  const std::string key = typedName.substr(0, std::min(typedName.size(), CountryRecord::kNameWidth));

  const std::vector<CountryRecord> countries = readCountryFile();
  if (const auto r = findCountry(countries, typedName)) {
    current.recordNumber = *r;
    current.record = countries[*r - 1];
    current.name = current.record.name;
    return LookupOutcome::Found;
  }

  LookupOutcome outcome = LookupOutcome::NotListed;
  if (countries.empty()) {
    // Without a country file every name would be "not listed", which would send the
    // user looking for a spelling mistake; say what is really wrong instead.
    screen.setColour(0, 4);
    screen.printAt(14, 8, kNoCountryFile, true);
  } else {
    const RecordFile index = RecordFile::read(kIndexFile, IndexRecord::kLength);
    for (std::size_t j = 1; j <= index.count() && outcome == LookupOutcome::NotListed; ++j) {
      const IndexRecord entry = IndexRecord::decode(index.record(j));
      if (!referenceNameMatches(entry.entryName, key)) continue;
      screen.setColour(4, 0);
      screen.printAt(13, 10, kIndexOnly + entry.entryName, true);
      screen.printAt(14, 4, entry.note, true);
      outcome = LookupOutcome::IndexEntry;
    }
    if (outcome == LookupOutcome::NotListed) {
      const RecordFile aliases = RecordFile::read(kAliasFile, AliasRecord::kLength);
      for (std::size_t j = 1; j <= aliases.count() && outcome == LookupOutcome::NotListed; ++j) {
        const AliasRecord entry = AliasRecord::decode(aliases.record(j));
        if (!referenceNameMatches(entry.alias, key)) continue;
        screen.setColour(4, 0);
        const std::string message = " " + trimRight(entry.alias) + kListedAs + trimRight(entry.listedAs) + " ";
        screen.printAt(15, static_cast<int>(wholeNumber((80.0 - static_cast<double>(message.size())) / 2.0)), message,
                       true);
        outcome = LookupOutcome::AliasEntry;
      }
    }
    if (outcome == LookupOutcome::NotListed) {
      screen.setColour(0, 4);
      screen.printAt(14, 8, kSorry + typedName + " ", true);
      screen.printAt(15, 8, kPleaseCheck, true);
    }
  }

  screen.setColour(3, 1);
  screen.printAt(21, 4, kCommandHints, true);
  return outcome;
}

}  // namespace vorna
