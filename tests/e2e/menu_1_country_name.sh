#!/usr/bin/env bash
# Main-menu item 1 over the shipped data: the entry screen, a name typed in small
# letters, an alias, an index entry, a name not listed, and Enter back to the menu.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A Index.70A Index2.700
start data
expect_at 22 5 "Enter your choice by number --->"
type_line 1
expect_at 2 30 "VORNA  of  the  WORLD"
expect_at 3 30 "    version  $VERSION"
expect_at 6 28 "█████████████████████████"
expect_at 8 30 "[ENTER] Country name"
expect_at 24 8 "[B]rowse index            [H]elp/Notes            <──╜ for menu"

type_line fra
expect_at 2 20 "      Country selected: France"
expect_at 3 44 "Europe"
expect_at 4 44 "Paris"
expect_at 5 53 ",000"
expect_at 13 10 "bordered by (or nearest country separated by a body of water)"
expect_at 18 4 "[G]eo-morphology of France"
expect_at 19 4 "[L]ist cities of France"
expect_at 21 4 "[H]elp/notes             <──╜ for new search          [R]eturn to top menu"

# A name of the index file only, one of the alias file, and one of neither.
index_entry=$(dd if="$work/Index.70A" bs=1 count=26 2>/dev/null | LC_ALL=C tr -cd ' -~' | sed 's/ *$//')
type_line ""
type_line "$index_entry"
expect_text "index file only on $index_entry"
alias=$(dd if="$work/Index2.700" bs=1 count=26 2>/dev/null | LC_ALL=C tr -cd ' -~' | sed 's/ *$//')
type_line ""
type_line "$alias"
expect_text " $alias is listed as "
type_line ""
type_line Xyzzy
expect_at 14 8 " Sorry.  No listing under Xyzzy"
expect_at 15 8 " Please check list of countries or browse index, then try again."
expect_at 21 4 "[H]elp/notes"
type_line ""
expect_at 8 30 "[ENTER] Country name"
type_line ""
expect_at 3 26 "   World Vorna Main Menu   "
type_line 8
finish 0
expect_restored
passed
