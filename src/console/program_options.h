// The command line every program of the family takes: --help, --version, --data DIR.
#pragma once

#include <optional>
#include <string>

namespace vorna {

// What a program says of itself in its usage text.
struct ProgramInfo {
  const char* name;     // "vorna"
  const char* summary;  // one line: what the program is
};

struct ProgramOptions {
  std::optional<std::string> dataFolder;  // --data DIR
};

// The outcome of reading the command line: the options to run with, or the exit
// status when the program has already done its work (--help, --version: 0) or
// refused the line (an unknown option or a stray argument: 2, with the usage on
// standard error).
struct ParsedOptions {
  std::optional<ProgramOptions> run;
  int exitStatus = 0;
};

ParsedOptions parseProgramOptions(int argc, char** argv, const ProgramInfo& info);

// The screen programs need a terminal on both standard input and output; without
// one they say so on standard error ("vorna: needs a terminal (standard output is
// not one)") and answer false.
bool haveTerminal(const char* name);

}  // namespace vorna
