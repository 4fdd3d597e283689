// The data tool's one reader of record files.
#include "record_files.h"

#include "csv_io.h"

namespace vorna::data {

std::optional<RecordFile> readPresentFile(const std::filesystem::path& dir, std::string_view name,
                                          std::size_t recordLength) {
  const std::filesystem::path path = findDataFile(name, dir);
  if (!std::filesystem::exists(path)) return std::nullopt;
  return RecordFile(readWholeFile(path), recordLength);
}

}  // namespace vorna::data
