// Whether a settings file may name programs to start: the rule OpenSSH applies to its
// own configuration and git to a repository.
#pragma once

#include <optional>
#include <string>

namespace vorna {

// Why the file at `path` is not to be trusted with settings that start programs, or
// nothing when it is: it belongs to the running user (or to root) and neither its
// group nor anyone else may write to it. A missing file is trusted: it sets nothing.
std::optional<std::string> distrustOf(const std::string& path);

}  // namespace vorna
