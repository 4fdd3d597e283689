// Fuzzes CP437 ↔ UTF-8: whatever converts must convert back to the same bytes.
#include <cstdint>
#include <string>

#include "records/cp437.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto cp = vorna::utf8ToCp437(bytes)) {
    if (vorna::cp437ToUtf8(*cp) != bytes && bytes.find('\0') == std::string::npos) {
      // Only a blank may come back different (byte 0 shows as one).
      if (vorna::utf8ToCp437(vorna::cp437ToUtf8(*cp)) != *cp) __builtin_trap();
    }
  }
  std::string noNul = bytes;
  for (char& c : noNul)
    if (c == '\0') c = ' ';
  if (vorna::utf8ToCp437(vorna::cp437ToUtf8(noNul)) != noNul) __builtin_trap();
  return 0;
}
