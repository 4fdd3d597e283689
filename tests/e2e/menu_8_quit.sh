#!/usr/bin/env bash
# Main-menu item 8 after a visit to a feature: the program ends with status 0, the
# menu stays in view (the screen is not cleared) and the terminal is restored.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A
start data
type_line 5
enter_until "[L]ist again" 20
type_line ""
expect_at 3 26 "   World Vorna Main Menu   "
# Choices that are no item redraw the menu and do nothing else.
for choice in 0 9 1.5 10 x ""; do
  type_line "$choice"
  expect_at 3 26 "   World Vorna Main Menu   "
done
type_line 8.0
finish 0
# In its own rows: on a terminal exactly 25 high nothing has scrolled away.
expect_at 2 2 "╔══"
expect_at 3 26 "   World Vorna Main Menu   "
expect_text "8. Quit World Vorna."
expect_restored
passed
