// Checked conversions between CSV fields and record fields.
#include "row_codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "data_error.h"
#include "records/cp437.h"
#include "records/fields.h"

namespace vorna::data {
namespace {

bool isPlainInteger(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Digits with at most one decimal point, optionally negative; no exponent, no "inf".
bool isPlainDecimal(std::string_view s) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  bool digit = false, point = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::string codePoint(char32_t ch) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(ch));
  return buffer;
}

}  // namespace

std::string headerLine(const std::vector<Column>& columns) {
  std::string line;
  for (const auto& c : columns) {
    if (!line.empty()) line += ',';
    line += c.name;
  }
  return line;
}

// Control characters are spelt out, so that a message stays one line.
std::string inQuotes(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

RowReader::RowReader(std::string_view file, const std::vector<Column>& columns, const CsvRow& row)
    : file_(file), columns_(columns), row_(row) {
  if (row.fields.size() != columns.size())
    throw DataError(atLine(file, row.line) + std::to_string(row.fields.size()) + " fields, the header has " +
                    std::to_string(columns.size()));
}

std::size_t RowReader::index(std::string_view column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name == column) return i;
  throw std::logic_error("no column " + std::string(column));
}

void RowReader::fail(std::string_view column, const std::string& what) const {
  throw DataError(atLine(file_, row_.line) + std::string(column) + ": " + what);
}

std::string RowReader::text(std::string_view column) const {
  const std::string& utf8 = raw(column);
  std::size_t bad = 0;
  auto cp437 = utf8ToCp437(utf8, &bad);
  if (!cp437) {
    char32_t ch = 0;
    if (decodeUtf8(std::string_view(utf8).substr(bad), ch) == 0)
      fail(column, inQuotes(utf8) + " is not valid UTF-8 at byte " + std::to_string(bad + 1));
    if (ch < 0x20 || ch == 0x7F)
      fail(column, inQuotes(utf8) + " holds the control character " + codePoint(ch) + ", which no field may hold");
    std::string glyph;
    appendUtf8(glyph, ch);
    fail(column, inQuotes(utf8) + " has \"" + glyph + "\" (" + codePoint(ch) + "), which code page 437 lacks");
  }
  const std::size_t width = columns_[index(column)].width;
  if (cp437->size() > width)
    fail(column, inQuotes(utf8) + " is " + std::to_string(cp437->size()) + " characters, the field holds " +
                     std::to_string(width));
  return *cp437;
}

std::int64_t RowReader::integer(std::string_view column, std::int64_t low, std::int64_t high) const {
  const std::string& s = raw(column);
  if (!isPlainInteger(s)) fail(column, inQuotes(s) + " is not a whole number");
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high)
    fail(column, inQuotes(s) + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
  return value;
}

std::int16_t RowReader::int16(std::string_view column) const {
  return static_cast<std::int16_t>(integer(column, INT16_MIN, INT16_MAX));
}

std::int32_t RowReader::int32(std::string_view column) const {
  return static_cast<std::int32_t>(integer(column, INT32_MIN, INT32_MAX));
}

float RowReader::real(std::string_view column) const {
  const std::string& s = raw(column);
  if (!isPlainDecimal(s)) fail(column, inQuotes(s) + " is not a number");
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    fail(column, inQuotes(s) + " is out of range for a 32-bit real");
  return value;
}

std::string& RowWriter::field(std::string_view column) {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name == column) return fields_[i];
  throw std::logic_error("no column " + std::string(column));
}

// Trimmed after the conversion: a byte 0 shows as a blank too.
std::string utf8Trimmed(std::string_view cp437) { return trimRight(cp437ToUtf8(cp437)); }

void RowWriter::text(std::string_view column, std::string_view cp437) { field(column) = utf8Trimmed(cp437); }

void RowWriter::number(std::string_view column, std::int64_t value) { field(column) = std::to_string(value); }

void RowWriter::real(std::string_view column, float value) { field(column) = formatReal(value); }

std::string formatReal(float value) {
  char buffer[128];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "nan";
  return std::string(buffer, end);
}

}  // namespace vorna::data
