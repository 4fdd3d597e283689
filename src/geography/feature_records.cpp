// Feature record coding.
#include "geography/feature_records.h"

#include "records/fields.h"

namespace vorna {
namespace {

template <std::size_t N>
std::array<std::string, N> getCountries(std::string_view b, const std::array<CountryField, N>& fields) {
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = getText(b, fields[i].at, fields[i].width);
  return out;
}

template <std::size_t N>
void putCountries(std::string& b, const std::array<CountryField, N>& fields, const std::array<std::string, N>& values) {
  for (std::size_t i = 0; i < N; ++i) putText(b, fields[i].at, fields[i].width, values[i]);
}

}  // namespace

MountainRecord MountainRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getCountries(b, kCountries), getInt16(b, kElevationAt)};
}
std::string MountainRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putCountries(b, kCountries, countries);
  putInt16(b, kElevationAt, elevationFeet);
  return b;
}

LakeRecord LakeRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getCountries(b, kCountries), getReal(b, kAreaAt)};
}
std::string LakeRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putCountries(b, kCountries, countries);
  putReal(b, kAreaAt, areaSqMiles);
  return b;
}

RiverRecord RiverRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getCountries(b, kCountries), getInt16(b, kLengthAt)};
}
std::string RiverRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putCountries(b, kCountries, countries);
  putInt16(b, kLengthAt, lengthMiles);
  return b;
}

IslandRecord IslandRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getCountries(b, kCountries), getInt32(b, kAreaAt)};
}
std::string IslandRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putCountries(b, kCountries, countries);
  putInt32(b, kAreaAt, areaSqMiles);
  return b;
}

HighCityRecord HighCityRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getCountries(b, kCountries), getInt16(b, kElevationAt)};
}
std::string HighCityRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putCountries(b, kCountries, countries);
  putInt16(b, kElevationAt, elevationFeet);
  return b;
}

WaterfallRecord WaterfallRecord::decode(std::string_view b) {
  return {getText(b, 0, kNameWidth), getText(b, kSourceAt, kSourceWidth), getCountries(b, kCountries),
          getInt16(b, kDropAt)};
}
std::string WaterfallRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kNameWidth, name);
  putText(b, kSourceAt, kSourceWidth, source);
  putCountries(b, kCountries, countries);
  putInt16(b, kDropAt, dropFeet);
  return b;
}

CraterRecord CraterRecord::decode(std::string_view b) {
  return {getText(b, 0, kTextWidth), getCountries(b, kCountries)};
}
std::string CraterRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kTextWidth, text);
  putCountries(b, kCountries, countries);
  return b;
}

CaveRecord CaveRecord::decode(std::string_view b) { return {getText(b, 0, kTextWidth), getCountries(b, kCountries)}; }
std::string CaveRecord::encode() const {
  std::string b(kLength, ' ');
  putText(b, 0, kTextWidth, text);
  putCountries(b, kCountries, countries);
  return b;
}

}  // namespace vorna
