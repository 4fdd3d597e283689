// The menu screen both companion programs share: World Vorna's frame and title band,
// one numbered item a row, the choice read on row 22.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace vorna {

// The item texts without their numbers, at most 15 of them; the numbers are added
// from 1 in order.
struct CompanionMenu {
  std::string title;  // in the title box, at most 27 characters
  std::vector<std::string> items;
};

void showCompanionMenu(Screen& screen, const CompanionMenu& menu);

// "Enter your choice by number ---> " on row 22; the line as typed, or its numeric value.
std::string askMenuLine(Screen& screen);
double askMenuChoice(Screen& screen);

}  // namespace vorna
