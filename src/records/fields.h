// Field readers and writers for fixed-length records: little-endian integers and
// reals, blank-padded CP437 texts. Offsets are byte offsets within the record; a
// reader never looks past the record it is given.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorna {

// The widths of the numeric fields, for layouts that place one field after another.
inline constexpr std::size_t kInt16Width = 2, kInt32Width = 4, kRealWidth = 4;

// Little-endian, byte by byte; bytes past the end of the record read as 0. Inline,
// since a scan decodes a field of every record of a file and a call costs more than
// the decoding: with a whole field in range the compiler makes this one load.
inline std::uint32_t getUnsigned(std::string_view record, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  if (offset <= record.size() && width <= record.size() - offset) {
    for (std::size_t i = 0; i < width; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[offset + i])) << (8 * i);
    return value;
  }
  for (std::size_t i = 0; i < width && offset + i < record.size(); ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[offset + i])) << (8 * i);
  return value;
}

inline std::int16_t getInt16(std::string_view record, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(getUnsigned(record, offset, kInt16Width)));
}
inline std::int32_t getInt32(std::string_view record, std::size_t offset) {
  return static_cast<std::int32_t>(getUnsigned(record, offset, kInt32Width));
}
inline float getReal(std::string_view record, std::size_t offset) {
  return std::bit_cast<float>(getUnsigned(record, offset, kRealWidth));
}
// The whole field, blanks included.
std::string getText(std::string_view record, std::size_t offset, std::size_t width);

void putInt16(std::string& record, std::size_t offset, std::int16_t value);
void putInt32(std::string& record, std::size_t offset, std::int32_t value);
void putReal(std::string& record, std::size_t offset, float value);
// Cut to the width, or filled with blanks up to it.
void putText(std::string& record, std::size_t offset, std::size_t width, std::string_view text);

// A text without its trailing blanks.
std::string trimRight(std::string_view text);

// The text with A to Z (or a to z) turned; every other byte, accented CP437 letters
// included, is left as it is, as typed names are compared everywhere.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

}  // namespace vorna
