// The screens the country profile opens that live beside it or above it.
#pragma once

#include <functional>
#include <string>

namespace vorna {

// The program fills these in, so that countries/ depends on neither cities/,
// geography/ nor the help pages. A call that is not set is skipped.
struct ProfileCalls {
  std::function<void(const std::string& countryName)> listCountryCities;
  std::function<void(const std::string& countryName)> showGeomorphology;
  std::function<void()> showHelp;
};

}  // namespace vorna
