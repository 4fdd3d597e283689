// The record lengths the layouts add up to are those of the files as they are stored.
#include <gtest/gtest.h>

#include "cities/city_record.h"
#include "countries/country_record.h"
#include "countries/name_records.h"
#include "countries/subdivision_record.h"
#include "geography/feature_records.h"

namespace vorna::testing {
namespace {

TEST(RecordLayouts, LengthsAreThoseOfTheStoredFiles) {
  const struct {
    const char* file;
    std::size_t derived, stored;
  } cases[] = {
      {"vornadat.70A", CountryRecord::kLength, 218},
      {"Index.70A", IndexRecord::kLength, 106},
      {"Index2.700", AliasRecord::kLength, 58},
      {"moniker.70A", LocalNameRecord::kLength, 51},
      {"province.70a", SubdivisionRecord::kLength, 26},
      {"Cities01.70L", kCityRecordLength, 30},
      {"mountain.70r", featureFile(FeatureKind::Mountains).recordLength, 62},
      {"Lakes.70R", featureFile(FeatureKind::Lakes).recordLength, 60},
      {"Rivers.70R", featureFile(FeatureKind::Rivers).recordLength, 110},
      {"Islands.70R", featureFile(FeatureKind::Islands).recordLength, 54},
      {"HiCities.70R", featureFile(FeatureKind::HighCities).recordLength, 47},
      {"Falls.70r", featureFile(FeatureKind::Waterfalls).recordLength, 55},
      {"Craters.700", featureFile(FeatureKind::Craters).recordLength, 52},
      {"Caves.700", featureFile(FeatureKind::Caves).recordLength, 57},
  };
  for (const auto& c : cases) EXPECT_EQ(c.derived, c.stored) << c.file;
  // A few offsets that screens and the data README name.
  EXPECT_EQ(CountryRecord::kDivisionKindAt, 216u);
  EXPECT_EQ(RiverRecord::kLengthAt, 78u);
  EXPECT_EQ(LakeRecord::kAreaAt, 56u);
  EXPECT_EQ(WaterfallRecord::kDropAt, 53u);
}

}  // namespace
}  // namespace vorna::testing
