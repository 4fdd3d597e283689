// What the geography tests share: the browse fixture, profile names and laid-out lines.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "geography/geomorphology.h"
#include "records/cp437.h"
#include "support/test_support.h"

namespace vorna::testing {

// A country's name as the profile passes it: 25 characters, blank-filled.
inline std::string profileName(std::string name) {
  name.resize(25, ' ');
  return name;
}

// A line with UTF-8 texts starting at the given columns, blanks between; the whole
// 80 columns for a screen row, without trailing blanks for a printed line.
inline std::string laidOut(std::initializer_list<std::pair<int, std::string>> pieces, bool screenRow = true) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += *utf8ToCp437(text);
  }
  if (screenRow)
    line.resize(80, ' ');
  else
    line.erase(line.find_last_not_of(' ') + 1);
  return cp437ToUtf8(line);
}

inline std::string printedLine(std::initializer_list<std::pair<int, std::string>> pieces) {
  return laidOut(pieces, false);
}

inline const std::string kDoubleLineUtf8 = [] {
  std::string s;
  for (int i = 0; i < 80; ++i) s += "═";
  return s;
}();

class GeomorphologyTest : public SessionTest {
 protected:
  void browse(const std::string& countryName) {
    run([&] { showGeomorphology(session_, report_, countryName); });
  }
  GeomorphologyReport report_;
};

}  // namespace vorna::testing
