// The change-data screen and its one write into the country file.
#include "countries/change_data.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/picture.h"
#include "console/screen_routines.h"
#include "records/fields.h"
#include "records/record_file.h"

namespace vorna {
namespace {

enum class Field { Area, Population, Capital };

// The nearest single-precision value; a figure beyond its range becomes infinite
// rather than an undefined conversion.
float toReal(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// What the notice covers is restored by the caller's page copy.
void showNotice(Screen& screen, const std::string& text) {
  screen.setViewport(16, 25);
  showRow25Notice(screen, text);
  screen.setColour(1, 7);
  screen.setViewport(16, 25);
}

Field askField(Screen& screen, bool& escaped) {
  for (;;) {
    // Every showing of the menu starts from the untouched profile.
    screen.copyPage(1, 0);
    screen.setViewport(16, 25);
    screen.setColour(1, 7);
    screen.clearViewport();
    screen.printAt(17, 5, "  1. change area", true);
    screen.printAt(18, 5, "  2. change population", true);
    screen.printAt(19, 5, "  3. change Capital", true);
    screen.setColour(0);
    screen.printAt(23, 34, "  [E]scape  ", true);
    screen.setColour(1, 7);
    screen.placeCursor(21, 5);
    const std::string line = screen.readLine("Enter your choice by number ---> ");
    if (line.empty()) continue;
    if (isCommand(line, 'E')) {
      escaped = true;
      return Field::Area;
    }
    const double choice = numericValue(line);
    if (choice == 2) return Field::Population;
    if (choice == 3) return Field::Capital;
    return Field::Area;
  }
}

}  // namespace

bool changeCountryData(Screen& screen, const CurrentCountry& current) {
  if (!current.found()) {
    // There is no record to write back, and none may be added or overwritten.
    showNotice(screen, " No country is shown, so there is nothing to change.");
    return false;
  }

  bool escaped = false;
  const Field field = askField(screen, escaped);
  if (escaped) return false;

  const std::string& name = current.name;
  float real = 0;
  std::string capital;
  screen.clearViewport();
  switch (field) {
    case Field::Area:
      screen.printAt(17, 10, "enter new area for " + name + " below (no commas):", true);
      screen.placeCursor(18, 10);
      real = toReal(screen.readNumber(""));
      break;
    case Field::Population:
      screen.printAt(17, 5, "enter new population for " + name + " below (no commas):", true);
      screen.printAt(18, 3, "NOTE: be sure to drop the last 3 digits in the figure you enter.");
      screen.placeCursor(19, 10);
      real = toReal(screen.readNumber(""));
      break;
    case Field::Capital:
      screen.printAt(17, 10, "enter new Capital of " + name + " below:", true);
      screen.placeCursor(18, 10);
      capital = screen.readLine("19 chrs. max: ");
      break;
  }

  // The record is rebuilt from what the file holds now, not from the lookup's copy, so
  // that a field changed since (by an earlier C on this profile) is kept. rewriteRecord
  // reads `updated` only after the check has passed and filled it in.
  std::string updated(CountryRecord::kLength, ' ');
  const auto stillSame = [&](std::string_view onDisk) {
    if (getText(onDisk, CountryRecord::kNameAt, CountryRecord::kNameWidth) != current.record.name) return false;
    std::copy(onDisk.begin(), onDisk.end(), updated.begin());
    switch (field) {
      case Field::Area:
        putReal(updated, CountryRecord::kAreaAt, real);
        break;
      case Field::Population:
        putReal(updated, CountryRecord::kPopulationAt, real);
        break;
      case Field::Capital:
        putText(updated, CountryRecord::kCapitalAt, CountryRecord::kCapitalWidth, capital);
        break;
    }
    return true;
  };
  if (const auto fault =
          rewriteRecord(kCountryFile, CountryRecord::kLength, current.recordNumber, stillSame, updated)) {
    showNotice(screen, " Nothing written: " + *fault + ".");
    return false;
  }
  screen.setColour(1, 7);
  return true;
}

}  // namespace vorna
