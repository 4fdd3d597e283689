#!/usr/bin/env bash
# B on the entry screen: the world index, two columns of 20 a page, page by page, and
# back to the entry screen; H there shows help and comes back too.
source "$(dirname "$0")/lib.sh"
require_data Index.70A
start data
type_line 1
expect_at 8 30 "[ENTER] Country name"
type_line B
expect_at 2 31 "World  Vorna  Index"
expect_at 4 4 "A"
expect_at 25 25 "[E]scape    <──╜  to continue"
[ -n "$(row_text 4 | cut -c44-70 | tr -d ' ')" ] || fail "the second column is empty"
ok
enter_until "also see list of" 40
expect_text "countries from main menu"
expect_text "<──╜  to return"
type_line ""
expect_at 8 30 "[ENTER] Country name"
type_line h
expect_at 1 34 "Help / Notes"
enter_until "[ENTER] Country name" 5
type_line ""
expect_at 3 26 "   World Vorna Main Menu   "
type_line 8
finish 0
expect_restored
passed
