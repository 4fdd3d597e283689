// Record files as the data tool reads them: present or not, every byte kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "records/record_file.h"

namespace vorna::data {

// The file `name` of `dir` (matched without regard to case) with all its bytes, a
// trailing part-record included so that partRecordFault can name it; none when the
// folder has no such file.
std::optional<RecordFile> readPresentFile(const std::filesystem::path& dir, std::string_view name,
                                          std::size_t recordLength);

}  // namespace vorna::data
