// Fuzzes the settings reader.
#include <cstdint>
#include <string>

#include "shell/world_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto s = vorna::parseWorldSettings(std::string(reinterpret_cast<const char*>(data), size));
  if (s.printer.file.empty() || s.physicalWorldProgram.empty() || s.triviaProgram.empty()) __builtin_trap();
  return 0;
}
