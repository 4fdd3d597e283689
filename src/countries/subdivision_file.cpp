// The subdivision block search.
#include "countries/subdivision_file.h"

#include <string>

#include "countries/subdivision_record.h"
#include "records/fields.h"

namespace vorna {
namespace {

// A header found only through its small-letter form must have fewer entries.
constexpr int kMaxEntriesLowerCase = 119;

}  // namespace

std::optional<std::size_t> findSubdivisionBlock(const RecordFile& file, std::string_view countryName) {
  std::size_t keyLength = countryName.size();
  if (keyLength > SubdivisionRecord::kHeaderNameWidth) keyLength = SubdivisionRecord::kBlockKeyWidth;
  const std::string_view key = countryName.substr(0, keyLength);
  for (std::size_t r = 1; r <= file.count(); ++r) {
    const SubdivisionRecord record = SubdivisionRecord::decode(file.record(r));
    const int count = record.headerCount();
    const std::string start = record.bytes.substr(0, keyLength);
    if ((start == key && count >= 1 && count <= SubdivisionRecord::kMaxEntries) ||
        (toLowerAscii(start) == key && count >= 1 && count <= kMaxEntriesLowerCase))
      return r;
  }
  return std::nullopt;
}

}  // namespace vorna
