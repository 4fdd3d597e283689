// City record coding and the letter → file table.
#include "cities/city_record.h"

#include <cctype>

#include "records/fields.h"

namespace vorna {

CityGroupHeader CityGroupHeader::decode(std::string_view b) {
  return {getText(b, kCountryAt, kCountryWidth), getInt16(b, kCountAt)};
}

std::string CityGroupHeader::encode() const {
  std::string b(kCityRecordLength, ' ');
  putText(b, kCountryAt, kCountryWidth, country);
  putInt16(b, kCountAt, count);
  return b;
}

CityRecord CityRecord::decode(std::string_view b) {
  return {getText(b, kNameAt, kNameWidth), getReal(b, kPopulationAt)};
}

std::string CityRecord::encode() const {
  std::string b(kCityRecordLength, ' ');
  putText(b, kNameAt, kNameWidth, name);
  putReal(b, kPopulationAt, population);
  return b;
}

std::string cityFileName(int number) { return "Cities0" + std::to_string(number) + ".70L"; }

std::optional<int> cityFileFor(std::string_view countryName) {
  if (countryName.empty()) return std::nullopt;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(countryName[0])));
  // O shares file 6 with M, N, P, Q, R: without it Oman could list no city.
  static constexpr std::string_view kLetters[kCityFileCount] = {"AB",  "C",      "DEFG", "HI",
                                                                "JKL", "MNOPQR", "ST",   "UVWYZ"};
  for (int i = 0; i < kCityFileCount; ++i)
    if (kLetters[i].find(c) != std::string_view::npos) return i + 1;
  return std::nullopt;
}

}  // namespace vorna
