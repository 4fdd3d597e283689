// Grouped record files (the city files, the subdivision file): a header record that
// counts the records after it, then those records, then the next header. One walk
// for the screens, the data check and the data tool.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/record_file.h"

namespace vorna {

// Where a file stops making sense, and why; the data tool names it, the check
// records it, the screens stop there.
struct RecordFault {
  enum class Kind { CountOutOfRange, CountPastTheEnd, PartRecord };
  Kind kind = Kind::PartRecord;
  std::size_t record = 0;  // from 1
  std::string what;

  // "Cities03.70L: record 212: header count 400 runs past the end of the file (211 records)"
  std::string describe(std::string_view fileName) const;
};

// The bytes past the last whole record, if there are any: never read as a record.
std::optional<RecordFault> partRecordFault(const RecordFile& file);

// How a grouped file's headers count: the count's offset in the header and the
// counts a sound header may hold.
struct GroupLayout {
  std::size_t countAt;
  int fewest, most;
};

struct RecordGroup {
  std::size_t header;  // record number
  std::size_t count;   // records h + 1 to h + count follow it
};

// The group whose header is record h, or the fault of its count: outside the
// layout's range, or running past the last whole record.
std::optional<RecordGroup> groupAt(const RecordFile& file, const GroupLayout& layout, std::size_t h,
                                   RecordFault* fault = nullptr);

// Calls visit(RecordGroup) for each group from record 1 in stored order, and gives
// the fault that ended the walk: a damaged count (nothing after it can be placed) or
// a trailing part-record; none for a sound file.
template <typename Visit>
std::optional<RecordFault> walkGroups(const RecordFile& file, const GroupLayout& layout, Visit&& visit) {
  RecordFault fault;
  for (std::size_t r = 1; r <= file.count();) {
    const std::optional<RecordGroup> group = groupAt(file, layout, r, &fault);
    if (!group) return fault;
    visit(*group);
    r += group->count + 1;
  }
  return partRecordFault(file);
}

}  // namespace vorna
