// Finding and starting another program of the suite.
#pragma once

#include <string>

namespace vorna {

// A program's executable: a name with a slash as it stands; otherwise the file of that
// name beside the running executable, then the first match on PATH. Empty when there
// is none that may be run.
std::string findProgram(const std::string& name);

// Replaces this process by the program, with no arguments; returns only when that
// failed (errno says why).
void startProgram(const std::string& path);

}  // namespace vorna
