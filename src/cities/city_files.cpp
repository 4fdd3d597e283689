// Finding a country's group in its city file.
#include "cities/city_files.h"

#include <algorithm>

namespace vorna {

RecordFile readCityFile(int number, const std::filesystem::path& folder) {
  return RecordFile::read(cityFileName(number), kCityRecordLength, folder);
}

std::optional<std::size_t> findCityGroup(const RecordFile& file, std::string_view countryName) {
  const std::string_view typed = countryName.substr(0, std::min(countryName.size(), kCountryCompareWidth));
  for (std::size_t r = 1; r <= file.count(); ++r) {
    if (beginsAsTyped(file.record(r).substr(CityGroupHeader::kCountryAt, CityGroupHeader::kCountryWidth), typed))
      return r;
  }
  return std::nullopt;
}

std::optional<std::size_t> cityCountAt(const RecordFile& file, std::size_t h) {
  const std::optional<RecordGroup> group = groupAt(file, kCityGroups, h);
  return group ? std::optional(group->count) : std::nullopt;
}

}  // namespace vorna
