#!/usr/bin/env bash
# Profile command S over the shipped data: France's subdivisions under their title,
# three columns a page, and the profile back unchanged.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A province.70a
start data
type_line 1
type_line France
expect_at 2 44 "France"
expect_text "[S]ee list of "
profile=$(pane)
type_line S
expect_text " of France"
expect_at 1 1 "╔══════"
expect_at 3 1 "╚══════"
expect_at 25 25 "[E]scape    <──╜  to continue"
expect_at 4 1 "Guadeloupe"
[ -n "$(row_text 4 | cut -c27-52 | tr -d ' ')" ] || fail "the second column is empty"
ok
enter_until "[S]ee list of " 10
expect_at 2 44 "France"
[ "$(pane)" = "$profile" ] || fail "the profile did not come back unchanged"
ok

# A country with no subdivisions listed: the list is still offered, and says so.
type_line ""
type_line Vatican
expect_text "no political sub-divisions listed"
type_line s
expect_text "No subdivisions are listed for Vatican City."
expect_at 25 30 "  <──╜  to continue"
type_line ""
expect_text "no political sub-divisions listed"
type_line R
type_line 8
finish 0
expect_restored
passed
