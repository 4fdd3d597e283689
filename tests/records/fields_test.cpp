// The field readers and writers: little-endian, bounded by the record, blank-padded texts.
#include "records/fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace vorna::testing {
namespace {

TEST(Fields, ReadersDecodeLittleEndianAndReadZeroPastTheRecord) {
  const std::string bytes("\x34\x12\xFF\xFF\x00\x00\xC0\x3F\x80\x7F", 10);
  const struct {
    const char* what;
    std::int64_t got, want;
  } cases[] = {
      {"int16", getInt16(bytes, 0), 0x1234},
      {"negative int16", getInt16(bytes, 2), -1},
      {"int32", getInt32(bytes, 0), static_cast<std::int32_t>(0xFFFF1234u)},
      {"real", std::bit_cast<std::int32_t>(getReal(bytes, 4)), std::bit_cast<std::int32_t>(1.5f)},
      // A field that runs past the record reads its missing bytes as 0.
      {"int16 half outside", getInt16(bytes, 9), 0x7F},
      {"int32 half outside", getInt32(bytes, 8), 0x7F80},
      {"int16 wholly outside", getInt16(bytes, 40), 0},
      {"int16 of an empty record", getInt16("", 0), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(getText(bytes, 8, 4), std::string("\x80\x7F  ", 4));  // filled with blanks past the end
}

TEST(Fields, WritersRoundTripAndFillOrCutTexts) {
  std::string record(12, '\0');
  putInt16(record, 0, -2);
  putInt32(record, 2, -70000);
  putReal(record, 6, std::numeric_limits<float>::infinity());
  putText(record, 10, 2, "abc");
  EXPECT_EQ(getInt16(record, 0), -2);
  EXPECT_EQ(getInt32(record, 2), -70000);
  EXPECT_EQ(getReal(record, 6), std::numeric_limits<float>::infinity());
  EXPECT_EQ(record.substr(10), "ab");
  putText(record, 10, 2, "z");
  EXPECT_EQ(record.substr(10), "z ");
  EXPECT_EQ(record.size(), 12u);  // writing inside the record never grows it
  putInt16(record, 14, 1);        // writing past it fills the gap with blanks
  EXPECT_EQ(record.substr(12), std::string("  \x01\x00", 4));
}

}  // namespace
}  // namespace vorna::testing
