// Fuzzes Physical World's readers: every kind ranked from arbitrary bytes against an
// arbitrary country file, the figures shown, and the world map grid.
#include <cstdint>

#include "fuzz_session.h"
#include "geography/world_map.h"
#include "physical/world_features.h"

using namespace vorna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in(data, size);
  // The selector's bits split the bytes into a country file and a feature file.
  const std::size_t cut = std::min(in.bytes.size(), static_cast<std::size_t>(in.selector) * 8);
  const RecordFile countryFile(in.bytes.substr(0, cut), CountryRecord::kLength);
  std::vector<CountryRecord> records;
  for (std::size_t r = 1; r <= countryFile.count(); ++r)
    records.push_back(CountryRecord::decode(countryFile.record(r)));
  const CountryTable countries(std::move(records));
  const std::string features = in.bytes.substr(cut);
  for (int k = 0; k < kFeatureKindCount; ++k) {
    const auto kind = static_cast<FeatureKind>(k);
    const auto ranked = rankFeatures(kind, RecordFile(features, featureFile(kind).recordLength), countries);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      // World ranks count from 1 without a gap; every country named exists.
      if (ranked[i].worldRank != i + 1) __builtin_trap();
      for (const auto& c : ranked[i].countries)
        if (c.record > countries.count()) __builtin_trap();
      (void)figureText(kind, ranked[i]);
    }
    for (int continent = 1; continent <= kContinentCount; ++continent) {
      const auto on = onContinentOnly(ranked, continent);
      for (std::size_t p = 0; p < on.size(); ++p)
        if (continentalRank(ranked, on[p], continent) != p + 1) __builtin_trap();
    }
  }
  const WorldMap map = worldMapOf(RecordFile(in.bytes, WorldMapCellRecord::kLength));
  for (std::int16_t cell : map.cells)
    if (cell < 0) __builtin_trap();
  return 0;
}
