// The one test of a typed name against a stored one, for every prompt of the program
// that takes a name.
#pragma once

#include <string_view>

namespace vorna {

// True when `typed` (CP437) begins `stored` as the lookup compares names: case,
// accents, punctuation and blanks folded. A line that folds to nothing matches none.
bool typedNameMatches(std::string_view stored, std::string_view typed);

}  // namespace vorna
