// The data folder rule and the first start's copy of the installed data.
#include "console/data_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "records/record_file.h"

namespace fs = std::filesystem;

namespace vorna {
namespace {

bool holds(const fs::path& folder, std::string_view file) {
  std::error_code ec;
  return fs::is_regular_file(findDataFile(file, folder), ec);
}

fs::path userDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME counts only as an absolute path; a relative one is ignored, as freedesktop.org has it.
  if (xdg && *xdg == '/') return fs::path(xdg) / "vorna";
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return {};
  return fs::path(home) / ".local" / "share" / "vorna";
}

// Copies `from` into a fresh folder beside `to` and renames it into place, so a
// start that fails half-way leaves no half-filled data folder behind.
std::string fillFrom(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return "no installed data in " + from.string();
  fs::create_directories(to.parent_path(), ec);
  if (ec) return "cannot make " + to.parent_path().string() + ": " + ec.message();
  const fs::path fresh = to.string() + ".new-" + std::to_string(getpid());
  fs::remove_all(fresh, ec);
  fs::copy(from, fresh, fs::copy_options::recursive, ec);
  if (ec) {
    fs::remove_all(fresh, ec);
    return "cannot copy the data to " + to.string() + ": " + ec.message();
  }
  fs::rename(fresh, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove_all(fresh, ignored);
    // Another start filled it meanwhile: theirs stays.
    if (fs::is_directory(to, ignored)) return {};
    return "cannot make " + to.string() + ": " + ec.message();
  }
  return {};
}

}  // namespace

fs::path runningExecutable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

fs::path installedData(const fs::path& executable) {
  const fs::path bin = executable.parent_path();
  std::error_code ec;
  // The build tree: the programs and the packed data side by side.
  if (fs::is_directory(bin / "data", ec) && fs::exists(bin / "CMakeCache.txt", ec)) return bin / "data";
  return bin.parent_path() / "share" / "vorna";
}

DataFolderChoice chooseDataFolder(const std::optional<std::string>& given, std::string_view countryFile,
                                  const fs::path& installed) {
  std::error_code ec;
  if (given) {
    if (!fs::is_directory(*given, ec)) return {{}, "--data " + *given + ": no such folder"};
    return {fs::absolute(*given, ec), {}};
  }
  if (holds(".", countryFile)) return {fs::current_path(ec), {}};
  const fs::path user = userDataFolder();
  if (user.empty()) return {{}, "no data here and no home folder for it (HOME is not set)"};
  if (!fs::exists(user, ec)) {
    if (std::string why = fillFrom(installed, user); !why.empty()) return {{}, why};
  }
  return {user, {}};
}

bool enterDataFolder(const char* name, const std::optional<std::string>& given, std::string_view countryFile) {
  const DataFolderChoice choice = chooseDataFolder(given, countryFile, installedData(runningExecutable()));
  if (choice.folder.empty()) {
    std::fprintf(stderr, "%s: %s\n", name, choice.error.c_str());
    return false;
  }
  std::error_code ec;
  fs::current_path(choice.folder, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot enter %s: %s\n", name, choice.folder.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace vorna
