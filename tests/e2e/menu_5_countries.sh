#!/usr/bin/env bash
# Main-menu item 5 over the shipped data: every country with its capital, two columns
# a page, listed again and printed.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A
start data
type_line 5
expect_at 1 3 "Country, Capital"
expect_at 1 43 "Country, Capital"
expect_at 3 1 "Afghanistan, Kabul"
[ -n "$(row_text 3 | cut -c40-79 | tr -d ' ')" ] || fail "the right-hand column is empty"
ok
enter_until "[L]ist again" 20
expect_shown "France, Paris"
type_line L
expect_at 3 1 "Afghanistan, Kabul"
enter_until "[L]ist again" 20
type_line P
expect_text "Ready printer and"
type_line ""
expect_printed "Countries  and  Capitals  of  the  World"
expect_printed "France, Paris"
expect_printed "Vorna $VERSION hardcopy"
expect_at 3 26 "   World Vorna Main Menu   "
type_line 8
finish 0
expect_restored
passed
