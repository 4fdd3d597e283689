// A country's figures as every screen shows them: one rule for the profile and the
// comparison, so the two agree to the digit.
#pragma once

#include <optional>

#include "console/picture.h"
#include "countries/country_record.h"

namespace vorna {

// The country file keeps populations in thousands and areas in square miles, as
// single-precision reals; the shown figures are worked out from them in double.
struct CountryFigures {
  // Persons: whole thousands, or the number of people when there are fewer than 1,000.
  double population = 0;
  // Square miles to the tenth.
  double area = 0;
  // Persons per square mile, from the two figures above; none when the area shown is 0.
  std::optional<double> density;
};

CountryFigures countryFigures(const CountryRecord& country);

}  // namespace vorna
