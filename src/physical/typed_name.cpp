// The typed-name test over the shared fold.
#include "physical/typed_name.h"

#include <string>

#include "records/name_fold.h"

namespace vorna {

bool typedNameMatches(std::string_view stored, std::string_view typed) {
  // A line of only marks and blanks folds to nothing, which would begin every name.
  const std::string folded = foldName(typed);
  return !folded.empty() && beginsFolded(stored, folded);
}

}  // namespace vorna
