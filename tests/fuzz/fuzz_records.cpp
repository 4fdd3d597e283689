// Fuzzes every record decoder and the record file over arbitrary bytes.
#include <cstdint>
#include <string>

#include "cities/city_record.h"
#include "countries/country_record.h"
#include "countries/name_records.h"
#include "countries/subdivision_record.h"
#include "geography/feature_records.h"
#include "records/record_file.h"

using namespace vorna;

template <typename Record>
void decodeAll(const std::string& bytes) {
  const RecordFile file(bytes, Record::kLength);
  for (std::size_t r = 0; r <= file.count() + 1; ++r) {
    const Record rec = Record::decode(file.record(r));
    if (rec.encode().size() != Record::kLength) __builtin_trap();
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  decodeAll<CountryRecord>(bytes);
  decodeAll<IndexRecord>(bytes);
  decodeAll<AliasRecord>(bytes);
  decodeAll<LocalNameRecord>(bytes);
  decodeAll<MountainRecord>(bytes);
  decodeAll<LakeRecord>(bytes);
  decodeAll<RiverRecord>(bytes);
  decodeAll<IslandRecord>(bytes);
  decodeAll<HighCityRecord>(bytes);
  decodeAll<WaterfallRecord>(bytes);
  decodeAll<CraterRecord>(bytes);
  decodeAll<CaveRecord>(bytes);
  const RecordFile cities(bytes, kCityRecordLength);
  for (std::size_t r = 1; r <= cities.count(); ++r) {
    (void)CityGroupHeader::decode(cities.record(r));
    (void)CityRecord::decode(cities.record(r));
  }
  const RecordFile provinces(bytes, SubdivisionRecord::kLength);
  for (std::size_t r = 1; r <= provinces.count(); ++r)
    (void)SubdivisionRecord::decode(provinces.record(r)).headerCount();
  return 0;
}
