// A case-blind prefix test.
#include "physical/typed_name.h"

#include "records/fields.h"

namespace vorna {

bool typedNameMatches(std::string_view stored, std::string_view typed) {
  if (typed.empty() || typed.size() > stored.size()) return false;
  return toLowerAscii(stored.substr(0, typed.size())) == toLowerAscii(typed);
}

}  // namespace vorna
