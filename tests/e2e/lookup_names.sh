#!/usr/bin/env bash
# The lookup as a new user meets it over the shipped data: a short form, an alias
# that opens its country with a note, and a misspelling whose suggestion opens.
source "$(dirname "$0")/lib.sh"
require_data vornadat.70A Index2.700
start data
expect_at 22 5 "Enter your choice by number --->"
type_line 1
expect_at 8 30 "[ENTER] Country name"

type_line UK
expect_at 2 20 "      Country selected: United Kingdom"
expect_at 4 44 "London"
expect_at 9 25 "UK is listed as United Kingdom"
expect_at 19 4 "[L]ist cities of United Kingdom"

type_line ""
expect_at 8 30 "[ENTER] Country name"
type_line holland
expect_at 2 20 "      Country selected: Netherlands"
expect_at 9 24 "Holland is listed as Netherlands"
expect_at 18 4 "[G]eo-morphology of Netherlands"

type_line ""
expect_at 8 30 "[ENTER] Country name"
type_line Frnace
expect_at 14 8 " Sorry.  No listing under Frnace"
expect_at 17 4 "Did you mean (type its number):"
expect_at 18 6 "1  France"
type_line 1
expect_at 2 20 "      Country selected: France"
expect_at 4 44 "Paris"

type_line R
expect_at 3 26 "   World Vorna Main Menu   "
type_line 8
finish 0
expect_restored
passed
