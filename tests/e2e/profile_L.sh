#!/usr/bin/env bash
# Profile command L over the shipped data: France's cities alphabetized (stored
# order) and ranked by population, the printout, and the profile back unchanged.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A Cities03.70L
start data
type_line 1
type_line France
expect_at 2 44 "France"
profile=$(pane)

type_line L
expect_at 1 20 "(A)lphabetized or (R)anked by population?"
type_line A
expect_at 1 3 "France"
expect_text "cities listed"
expect_at 1 60 "population"
expect_at 3 1 " 1     "
expect_at 25 25 "[E]scape    <──╜  to continue"
enter_until "[P]rint this list" 20
expect_shown "Paris"
type_line ""
expect_at 2 44 "France"
[ "$(pane)" = "$profile" ] || fail "the profile did not come back unchanged"
ok

type_line l
expect_text "(A)lphabetized"
type_line R
expect_at 3 1 " 1     Paris"
expect_at 25 25 "[E]scape"
# Escape at the first page pause ends the list.
type_line E
expect_at 2 44 "France"
# So does the Escape key alone, without Enter.
type_line l
type_line R
expect_at 25 25 "[E]scape"
send Escape
expect_at 2 44 "France"

type_line L
type_line R
enter_until "[P]rint this list" 20
type_line P
expect_text "Ready printer and"
type_line ""
expect_text "for menu"
expect_printed "Cities of France"
expect_printed "Paris"
expect_printed "World Vorna $VERSION hardcopy"
type_line ""
expect_at 2 44 "France"
type_line R
type_line 8
finish 0
expect_restored
passed
