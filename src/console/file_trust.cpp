// The owner and mode test for settings files.
#include "console/file_trust.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vorna {

std::optional<std::string> distrustOf(const std::string& path) {
  struct stat st {};
  // stat, not lstat: what counts is the file that is read, wherever a link points.
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  if (st.st_uid != geteuid() && st.st_uid != 0) return "another user (uid " + std::to_string(st.st_uid) + ") owns it";
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return "others than its owner may write to it";
  return std::nullopt;
}

}  // namespace vorna
