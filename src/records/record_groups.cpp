// The group walk's one test of a header.
#include "records/record_groups.h"

#include "records/fields.h"

namespace vorna {

std::string RecordFault::describe(std::string_view fileName) const {
  return std::string(fileName) + ": record " + std::to_string(record) + ": " + what;
}

std::optional<RecordFault> partRecordFault(const RecordFile& file) {
  if (file.recordLength() == 0) return std::nullopt;
  const std::size_t rest = file.bytes().size() % file.recordLength();
  if (rest == 0) return std::nullopt;
  return RecordFault{RecordFault::Kind::PartRecord, file.count() + 1,
                     "a part-record of " + std::to_string(rest) + " bytes at the end"};
}

std::optional<RecordGroup> groupAt(const RecordFile& file, const GroupLayout& layout, std::size_t h,
                                   RecordFault* fault) {
  if (h < 1 || h > file.count()) return std::nullopt;
  const int count = getInt16(file.record(h), layout.countAt);
  if (count < layout.fewest || count > layout.most) {
    if (fault)
      *fault = {RecordFault::Kind::CountOutOfRange, h,
                "header count " + std::to_string(count) + " is outside " + std::to_string(layout.fewest) + " to " +
                    std::to_string(layout.most)};
    return std::nullopt;
  }
  if (static_cast<std::size_t>(count) > file.count() - h) {
    if (fault)
      *fault = {RecordFault::Kind::CountPastTheEnd, h,
                "header count " + std::to_string(count) + " runs past the end of the file (" +
                    std::to_string(file.count()) + " records)"};
    return std::nullopt;
  }
  return RecordGroup{h, static_cast<std::size_t>(count)};
}

}  // namespace vorna
