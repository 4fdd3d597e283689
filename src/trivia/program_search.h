// Finding World Vorna's executable for "Return to World Vorna".
#pragma once

#include <string>

namespace vorna {

// A name with a slash as it stands; otherwise beside this program's own executable,
// then on PATH (never the working directory). Empty when there is none to run.
std::string findProgram(const std::string& name);

}  // namespace vorna
