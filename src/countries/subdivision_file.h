// Finding a country's block in the subdivision file: the search the list and the data check share.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "records/record_file.h"

namespace vorna {

// The record number of the first record of the subdivision file that reads as the
// country's header: its first characters equal the name with a count of 1 to 149, or
// equal it in small letters with a count of 1 to 119. A name longer than a header is
// compared on 23 characters, so names that agree that far share the first block.
std::optional<std::size_t> findSubdivisionBlock(const RecordFile& file, std::string_view countryName);

}  // namespace vorna
