// Little-endian field coding, byte by byte.
#include "records/fields.h"

namespace vorna {
namespace {

void putBytes(std::string& record, std::size_t offset, std::size_t count, std::uint32_t value) {
  if (record.size() < offset + count) record.resize(offset + count, ' ');
  for (std::size_t i = 0; i < count; ++i) record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string getText(std::string_view record, std::size_t offset, std::size_t width) {
  std::string text(width, ' ');
  for (std::size_t i = 0; i < width && offset + i < record.size(); ++i) text[i] = record[offset + i];
  return text;
}

void putInt16(std::string& record, std::size_t offset, std::int16_t value) {
  putBytes(record, offset, 2, static_cast<std::uint16_t>(value));
}

void putInt32(std::string& record, std::size_t offset, std::int32_t value) {
  putBytes(record, offset, 4, static_cast<std::uint32_t>(value));
}

void putReal(std::string& record, std::size_t offset, float value) {
  putBytes(record, offset, kRealWidth, std::bit_cast<std::uint32_t>(value));
}

void putText(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  if (record.size() < offset + width) record.resize(offset + width, ' ');
  for (std::size_t i = 0; i < width; ++i) record[offset + i] = i < text.size() ? text[i] : ' ';
}

std::string trimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string toUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace vorna
