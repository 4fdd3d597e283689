#!/usr/bin/env python3
"""Physical features: the curated tables of features_data.py → data/mountains.csv … caves.csv.

Run with  python3 tools/import/features_build.py  (then features_check.py to verify).

The facts live in features_data.py in the units their sources give (metres, km, km²); this
script converts them to the stored imperial units, ranks each table by its measure, spells
the countries as the country file does and fits every text into its field. It refuses to
write anything when a row does not fit, rather than cutting a text.
"""

import csv
import io
import itertools
import os
import sys

import features_data as fd
import second_source
from import_common import real_text

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))

FEET_PER_METRE = 1 / 0.3048
SQ_MILES_PER_SQ_KM = 1 / 2.589988110336
MILES_PER_KM = 1 / 1.609344

# The screens match a country by the first 13 characters of its name.
MATCH = 13

# Largest number of rows one country may have in a kind: the report lists keep no more.
REPORT_CAPACITY = {"mountains": 110, "lakes": 40, "rivers": 90, "islands": 30,
                   "waterfalls": 50, "craters": 50, "caves": 50}

# Territories that have no row of their own in the country file go to the country they are
# part of; features of any other missing place are left out (and reported).
PART_OF = {"SJ": "NO", "HM": "AU", "RE": "FR", "GP": "FR", "MQ": "FR", "GF": "FR", "YT": "FR",
           "AX": "FI"}


class Unfit(Exception):
    pass


def listed_names():
    """ISO code → the country's name as the country file spells it."""
    names = {}
    countries_csv = os.path.join(DATA, "countries.csv")
    listed = os.path.join(HERE, "listed_names.csv")
    with open(listed, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            names[row["iso2"]] = row["name"]
    if os.path.exists(countries_csv):
        with open(countries_csv, encoding="utf-8", newline="") as f:
            in_file = {row["name"] for row in csv.DictReader(f)}
        names = {code: name for code, name in names.items() if name in in_file}
    return names


def cp437(text, what):
    try:
        text.encode("cp437")
    except UnicodeEncodeError as e:
        raise Unfit(f"{what}: {text!r} has a letter code page 437 lacks ({e.reason})")
    return text


def field_text(name, width):
    """The country name as stored in a field of this width, or None when it cannot match
    there: a name shorter than 13 must fit whole, a longer one keeps at least 13."""
    if len(name) < MATCH:
        return name if len(name) <= width else None
    if width < MATCH:
        return None
    # A cut name must not look like a list of short forms ("Saint Vincent/Grena").
    return name[:width] if "/" not in name[:width] else name[:MATCH]


def short_form_length(name, listed):
    """The fewest letters (four or more) that begin this name and no other listed one; None
    when the whole name begins another (Niger, Nigeria), as then no part can stand for it."""
    others = [n for n in listed if n != name]
    for k in range(4, len(name) + 1):
        if not any(o.startswith(name[:k]) for o in others):
            return k
    return None


def _packed(group, width):
    """The group's names as parts joined by '/' in a field of this width, each part as long
    as the room allows, in order; None when even the shortest parts do not fit."""
    lengths = [k for _, k in group]
    room = width - (sum(lengths) + len(group) - 1)
    if room < 0:
        return None
    for i, (name, k) in enumerate(group):
        extra = min(room, len(name) - k)
        lengths[i] += extra
        room -= extra
    return "/".join(n[:m] for (n, _), m in zip(group, lengths))


def short_form_lists(names, widths, listed):
    """Every country in fields of parts joined by '/' ("Kazakh/Turkm"), each part the start of
    a name, as the screens also match; None when they do not fit. Of the ways to share the
    names out among the fields, the one that shows the most letters wins."""
    need = {n: short_form_length(n, listed) for n in names}
    best = None
    groups_max = min(len(names), len(widths))
    cuts_all = list(itertools.chain.from_iterable(
        itertools.combinations(range(1, len(names)), g - 1) for g in range(1, groups_max + 1)))
    # Few names: any order may pair them best; many: the order given.
    orders = itertools.permutations(names) if len(names) <= 5 else [names]
    for order, cuts in itertools.product(orders, cuts_all):
        bounds = [0, *cuts, len(names)]
        groups = [[(n, need[n]) for n in order[i:j]] for i, j in zip(bounds, bounds[1:])]
        for slots in itertools.permutations(range(len(widths)), len(groups)):
            texts = _group_texts(groups, slots, widths)
            if texts is not None:
                shown = sum(len(t) for t in texts)
                if best is None or shown > best[0]:
                    best = (shown, texts)
    if best is None and None not in need.values():
        # Too many to try every way: the widest fields first, the longest short forms first.
        bins = {slot: [] for slot in sorted(range(len(widths)), key=lambda w: -widths[w])}
        for name in sorted(names, key=lambda n: -need[n]):
            slot = next((slot for slot, group in bins.items()
                         if _packed([(n, need[n]) for n in group + [name]], widths[slot])), None)
            if slot is None:
                return None
            bins[slot].append(name)
        groups = [[(n, need[n]) for n in names if n in group] for group in bins.values() if group]
        slots = [slot for slot, group in bins.items() if group]
        return _group_texts(groups, slots, widths)
    return best[1] if best else None


def _group_texts(groups, slots, widths):
    """The field texts for groups of (name, short-form length) in these fields, or None."""
    texts = [""] * len(widths)
    for group, slot in zip(groups, slots):
        if len(group) == 1:
            text = field_text(group[0][0], widths[slot])
        elif any(k is None for _, k in group):
            text = None
        else:
            text = _packed(group, widths[slot])
        if text is None:
            return None
        texts[slot] = text
    return texts


def _whole(names, widths):
    """The names whole (or cut at 13 or more), one a field, or None when they do not fit."""
    for slots in itertools.permutations(range(len(widths)), len(names)):
        texts = [""] * len(widths)
        for name, slot in zip(names, slots):
            texts[slot] = field_text(name, widths[slot])
        if all(texts[s] is not None for s in slots):
            return texts
    return None


def place_countries(names, widths, what, listed=()):
    """Puts the countries into the fields, keeping their order where it fits. When they do not
    fit whole, they are written as short forms joined by '/'; when even those do not fit, the
    later (less important) ones are dropped, and reported."""
    texts = _whole(names, widths) if len(names) <= len(widths) else None
    if texts is None and listed:
        texts = short_form_lists(names, widths, listed)
    if texts is not None:
        return texts
    for keep in range(min(len(names), len(widths)), 0, -1):
        for chosen in itertools.combinations(names, keep):
            texts = _whole(chosen, widths)
            if texts is not None:
                dropped = [n for n in names if n not in chosen]
                print(f"  note: {what}: no field for {', '.join(dropped)}", file=sys.stderr)
                return texts
    raise Unfit(f"{what}: no field takes {names}")


def countries_of(codes, names, what, missing):
    out = []
    for code in codes.split():
        code = PART_OF.get(code, code) if code not in names else code
        if code not in names:
            missing.add(code)
            return None
        if names[code] not in out:
            out.append(names[code])
    return out


def parse(block):
    for line in block.strip().splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            yield [p.strip() for p in line.split("|")]


def measure(text, unit_conversions):
    number, unit = text.split()
    value = float(number.replace(",", ""))
    return value * unit_conversions[unit]


def check_width(text, width, what):
    cp437(text, what)
    if len(text) > width:
        raise Unfit(f"{what}: {text!r} is {len(text)} characters, the field holds {width}")
    return text


def table(block, kind, widths, name_width, conversions, names, missing, counts):
    """Rows of a measured kind: (name, countries, value, reference), largest first."""
    rows = []
    for parts in parse(block):
        name, codes, amount, ref = parts
        check_width(name, name_width, f"{kind} {name}")
        countries = countries_of(codes, names, f"{kind} {name}", missing)
        if countries is None:
            print(f"  left out: {kind} {name} ({codes}: no country row)", file=sys.stderr)
            continue
        fields = place_countries(countries, widths, f"{kind} {name}", names.values())
        for c in countries:
            counts[kind][c] = counts[kind].get(c, 0) + 1
        rows.append((name, fields, measure(amount, conversions), ref))
    rows.sort(key=lambda r: -r[2])  # stable: equal measures keep the order written
    return rows


def whole(value):
    return int(value + 0.5)


def write(name, header, rows):
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(header)
    w.writerows(rows)
    with open(os.path.join(DATA, name), "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
    print(f"{name}: {len(rows)} rows")


def crater_text(name, diameter, craters):
    return f"{name:<21}{diameter:>6} km ({craters})"


def cave_text(name, km):
    return f"{name:<36}{km:>5} km"


def main():
    names = listed_names()
    missing = set()
    counts = {k: {} for k in REPORT_CAPACITY}
    try:
        m = {"m": FEET_PER_METRE, "ft": 1.0}
        mountains = table(fd.MOUNTAINS, "mountains", [19, 12, 8], 21, m, names, missing, counts)
        a = {"km2": SQ_MILES_PER_SQ_KM, "mi2": 1.0}
        lakes = table(fd.LAKES, "lakes", [14, 13, 6], 18, a, names, missing, counts)
        islands = table(fd.ISLANDS, "islands", [18, 16], 16, a, names, missing, counts)
        l = {"km": MILES_PER_KM, "mi": 1.0}
        rivers = table(fd.RIVERS, "rivers", [14, 14, 14, 14], 22, l, names, missing, counts)

        falls = []
        for name, source, code, drop, ref in parse(fd.WATERFALLS):
            check_width(name, 25, f"waterfall {name}")
            check_width(source, 15, f"waterfall {name} source")
            countries = countries_of(code, names, f"waterfall {name}", missing)
            if countries is None:
                print(f"  left out: waterfall {name} ({code})", file=sys.stderr)
                continue
            c = countries[0]
            counts["waterfalls"][c] = counts["waterfalls"].get(c, 0) + 1
            feet = 0 if drop == "?" else whole(measure(drop, m))
            falls.append((name, source, field_text(c, 13), feet, ref))
        falls.sort(key=lambda r: -r[3])

        craters = []
        for name, code, diameter, number, ref in parse(fd.CRATERS):
            countries = countries_of(code, names, f"crater {name}", missing)
            if countries is None:
                print(f"  left out: crater {name} ({code})", file=sys.stderr)
                continue
            c = countries[0]
            counts["craters"][c] = counts["craters"].get(c, 0) + 1
            text = check_width(crater_text(name, diameter, number), 39, f"crater {name}")
            craters.append((text, field_text(c, 13), ref, float(diameter)))
        craters.sort(key=lambda r: -r[3])

        caves = []
        for name, code, km, ref in parse(fd.CAVES):
            countries = countries_of(code, names, f"cave {name}", missing)
            if countries is None:
                print(f"  left out: cave {name} ({code})", file=sys.stderr)
                continue
            c = countries[0]
            counts["caves"][c] = counts["caves"].get(c, 0) + 1
            text = check_width(cave_text(name, km), 44, f"cave {name}")
            caves.append((text, field_text(c, 13), ref, float(km)))
        caves.sort(key=lambda r: -r[3])
    except Unfit as e:
        print(f"error: {e}", file=sys.stderr)
        return 1

    for kind, per in counts.items():
        for country, n in per.items():
            if n > REPORT_CAPACITY[kind]:
                print(f"error: {kind}: {country} has {n} rows, the report keeps {REPORT_CAPACITY[kind]}",
                      file=sys.stderr)
                return 1

    write("mountains.csv", ["name", "country1", "country2", "country3", "elevationFeet", "reference"],
          [[n, *c, whole(v), r] for n, c, v, r in mountains])
    write("lakes.csv", ["name", "country1", "country2", "country3", "areaSqMiles", "reference"],
          [[n, *c, real_text(float(whole(v))), r] for n, c, v, r in lakes])
    write("rivers.csv", ["name", "country1", "country2", "country3", "country4", "lengthMiles", "reference"],
          [[n, *c, whole(v), r] for n, c, v, r in rivers])
    write("islands.csv", ["name", "country1", "country2", "areaSqMiles", "reference"],
          [[n, *c, whole(v), r] for n, c, v, r in islands])
    write("waterfalls.csv", ["name", "source", "country", "dropFeet", "reference"],
          [list(r) for r in falls])
    write("craters.csv", ["text", "country", "reference"], [list(r[:3]) for r in craters])
    write("caves.csv", ["text", "country", "reference"], [list(r[:3]) for r in caves])
    if missing:
        print(f"places without a country row: {' '.join(sorted(missing))}", file=sys.stderr)
    return second_source.main(["second_source", "features"])


if __name__ == "__main__":
    sys.exit(main())
