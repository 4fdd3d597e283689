// Fuzzes the key decoder: any bytes give keys, never more keys than bytes, and
// valid UTF-8 text without control bytes comes out as exactly its characters.
#include <cstdint>
#include <string>

#include "console/key_decoder.h"
#include "records/cp437.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto keys = vorna::decodeKeys(bytes);
  if (keys.size() > bytes.size()) __builtin_trap();
  std::u32string text;
  bool plain = true;
  for (std::size_t i = 0; i < bytes.size() && plain;) {
    char32_t ch = 0;
    const std::size_t length = vorna::decodeUtf8(std::string_view(bytes).substr(i), ch);
    plain = length > 0 && ch >= 0x20 && ch != 0x7F;
    text += ch;
    i += length;
  }
  if (plain) {
    if (keys.size() != text.size()) __builtin_trap();
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i].kind != vorna::DecodedKey::Kind::Character || keys[i].ch != text[i]) __builtin_trap();
  }
  return 0;
}
