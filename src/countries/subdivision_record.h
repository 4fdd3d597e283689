// The subdivision file province.70a: 26-byte records, each a country's header or one
// entry of its block, told apart only by their place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/fields.h"
#include "records/record_groups.h"

namespace vorna {

inline constexpr std::string_view kSubdivisionFile = "province.70a";

struct SubdivisionRecord {
  // As a header: the country name and the count of entries that follow. As an
  // entry: one text over the whole record.
  static constexpr std::size_t kHeaderNameAt = 0, kHeaderNameWidth = 24;
  static constexpr std::size_t kCountAt = kHeaderNameAt + kHeaderNameWidth;
  static constexpr std::size_t kLength = kCountAt + kInt16Width;
  // A name longer than the header's field is cut to this many characters, one short
  // of it, when its block is looked for.
  static constexpr std::size_t kBlockKeyWidth = kHeaderNameWidth - 1;
  // Blocks hold 1 to 149 entries; an entry beginning with a blank is a heading.
  static constexpr int kMaxEntries = 149;

  static constexpr GroupLayout kGroups{kCountAt, 1, kMaxEntries};

  std::string bytes;  // all 26, as stored

  std::string headerName() const { return bytes.substr(kHeaderNameAt, kHeaderNameWidth); }
  std::int16_t headerCount() const;
  const std::string& entryText() const { return bytes; }

  static SubdivisionRecord decode(std::string_view b);
  static SubdivisionRecord header(std::string_view countryName, std::int16_t count);
  static SubdivisionRecord entry(std::string_view text);
};

}  // namespace vorna
