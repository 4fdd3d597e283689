// Reading vorna.ini with inih.
#include "console/settings.h"

#include <ini.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorna {
namespace {

const std::vector<std::pair<std::string, std::string>> kKnownKeys = {
    {"printer", "file"},      {"printer", "command"},  {"printer", "encoding"}, {"companions", "physical_world"},
    {"companions", "trivia"}, {"companions", "world"},
};

}  // namespace

Settings parseSettings(const std::string& text) {
  Settings s;
  using Values = std::map<std::pair<std::string, std::string>, std::string>;
  Values values;
  const int error = ini_parse_string(
      text.c_str(),
      [](void* user, const char* section, const char* name, const char* value) -> int {
        (*static_cast<Values*>(user))[{section, name}] = value;
        return 1;
      },
      &values);
  if (error > 0) s.notices.push_back("vorna.ini: line " + std::to_string(error) + " is not a setting; it was skipped");
  for (const auto& [key, value] : values) {
    bool known = false;
    for (const auto& [section, name] : kKnownKeys) known = known || (key.first == section && key.second == name);
    if (!known) s.notices.push_back("vorna.ini: unknown setting [" + key.first + "] " + key.second);
  }
  const auto get = [&](const char* section, const char* name, const std::string& fallback) {
    auto it = values.find({section, name});
    return it == values.end() ? fallback : it->second;
  };
  const std::string file = get("printer", "file", s.printerFile);
  if (file.empty())
    s.notices.push_back("vorna.ini: [printer] file is empty; printout.txt used");
  else
    s.printerFile = file;
  s.printerCommand = get("printer", "command", "");
  const std::string encoding = get("printer", "encoding", "utf-8");
  if (encoding == "utf-8" || encoding == "UTF-8" || encoding == "utf8")
    s.printerEncoding = PrintEncoding::Utf8;
  else if (encoding == "cp437" || encoding == "CP437")
    s.printerEncoding = PrintEncoding::Cp437;
  else
    s.notices.push_back("vorna.ini: [printer] encoding \"" + encoding + "\" is neither utf-8 nor cp437; utf-8 used");
  for (auto [name, target] :
       {std::pair{"physical_world", &s.physicalWorldProgram}, std::pair{"trivia", &s.triviaProgram}}) {
    const std::string value = get("companions", name, *target);
    if (value.empty())
      s.notices.push_back(std::string("vorna.ini: [companions] ") + name + " is empty; " + *target + " used");
    else
      *target = value;
  }
  return s;
}

Settings loadSettings(const std::string& path) {
  // A named pipe (or a folder) of that name would block or fail the read: only a
  // plain file is read, and something else there is said to be skipped.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Settings{};
  if (!std::filesystem::is_regular_file(path, ec)) {
    Settings s;
    s.notices.push_back(path + " is no plain file; it was skipped");
    return s;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Settings{};
  std::ostringstream text;
  text << in.rdbuf();
  return parseSettings(text.str());
}

std::unique_ptr<PrinterSink> makePrinterSink(const Settings& settings) {
  if (!settings.printerCommand.empty()) return makeCommandSink(settings.printerCommand, settings.printerEncoding);
  return makeFileSink(settings.printerFile, settings.printerEncoding);
}

}  // namespace vorna
