// World map record coding and the grid.
#include "geography/world_map.h"

#include "records/fields.h"

namespace vorna {

WorldMapCellRecord WorldMapCellRecord::decode(std::string_view b) {
  return {getInt16(b, kRowAt), getInt16(b, kColumnAt), getInt16(b, kCountryAt)};
}

std::string WorldMapCellRecord::encode() const {
  std::string b(kLength, '\0');
  putInt16(b, kRowAt, row);
  putInt16(b, kColumnAt, column);
  putInt16(b, kCountryAt, countryNumber);
  return b;
}

WorldMap worldMapOf(const RecordFile& file) {
  WorldMap map;
  for (std::size_t r = 1; r <= file.count(); ++r) {
    const auto cell = WorldMapCellRecord::decode(file.record(r));
    if (!onMap(cell.row, cell.column) || cell.countryNumber < 1) continue;
    map.cells[static_cast<std::size_t>((cell.row - 1) * kMapColumns + cell.column - 1)] = cell.countryNumber;
  }
  return map;
}

WorldMap readWorldMap(const std::filesystem::path& folder) {
  return worldMapOf(RecordFile::read(kWorldMapFile, WorldMapCellRecord::kLength, folder));
}

}  // namespace vorna
