// The lookup's reference files: the index (places without a country record), the
// aliases (other names of countries) and the local names of countries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/fields.h"

namespace vorna {

inline constexpr std::string_view kIndexFile = "Index.70A";
inline constexpr std::string_view kAliasFile = "Index2.700";
inline constexpr std::string_view kLocalNamesFile = "moniker.70A";

struct IndexRecord {
  static constexpr std::size_t kEntryNameAt = 0, kEntryNameWidth = 26;
  static constexpr std::size_t kNoteAt = kEntryNameAt + kEntryNameWidth, kNoteWidth = 80;
  static constexpr std::size_t kLength = kNoteAt + kNoteWidth;

  std::string entryName;
  std::string note;

  static IndexRecord decode(std::string_view bytes);
  std::string encode() const;
};

struct AliasRecord {
  static constexpr std::size_t kAliasAt = 0, kAliasWidth = 26;
  static constexpr std::size_t kListedAsAt = kAliasAt + kAliasWidth, kListedAsWidth = 32;
  static constexpr std::size_t kLength = kListedAsAt + kListedAsWidth;

  std::string alias;
  std::string listedAs;

  static AliasRecord decode(std::string_view bytes);
  std::string encode() const;
};

struct LocalNameRecord {
  static constexpr std::size_t kCountryNumberAt = 0;
  static constexpr std::size_t kLocalNamesAt = kCountryNumberAt + kInt16Width, kLocalNamesWidth = 49;
  static constexpr std::size_t kLength = kLocalNamesAt + kLocalNamesWidth;

  std::int16_t countryNumber = 0;  // record number in the country file
  std::string localNames;

  static LocalNameRecord decode(std::string_view bytes);
  std::string encode() const;
};

}  // namespace vorna
