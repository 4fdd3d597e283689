// Which folder a program works in: its data files, settings and printouts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

struct DataFolderChoice {
  std::filesystem::path folder;  // empty when none could be had
  std::string error;             // why, for standard error
};

// The one rule of the family: `given` (--data DIR) when set; else the working
// directory when it holds `countryFile` (matched without regard to case); else
// ${XDG_DATA_HOME:-$HOME/.local/share}/vorna, which the first start fills with a copy
// of `installed` and no later start overwrites, so corrections stay.
DataFolderChoice chooseDataFolder(const std::optional<std::string>& given, std::string_view countryFile,
                                  const std::filesystem::path& installed);

// The installed data beside a program at `executable`: <prefix>/share/vorna for
// <prefix>/bin/NAME, or the build's data folder when it runs from the build tree.
std::filesystem::path installedData(const std::filesystem::path& executable);

// The running program's own file (/proc/self/exe); empty when it cannot be told.
std::filesystem::path runningExecutable();

// Chooses the folder and makes it the working directory; false (and a line on
// standard error, after `name`) when that cannot be done.
bool enterDataFolder(const char* name, const std::optional<std::string>& given, std::string_view countryFile);

}  // namespace vorna
