"""The check: read the data files back and verify them.

The files are read as the program's loader reads them, and conversions are
compared with exact values written down here from the definitions, not with
the constants the tables are built from, so that a wrong constant is caught too.
"""

import math
import re
from fractions import Fraction as Q

from .fileformat import (
    CATEGORY_FILE, DATA_DIR, ENCODING, EOL, GROUP_NAMES, MAX_ABBREVIATION,
    MAX_CATEGORY_LINES, MAX_LINE, MAX_UNIT_LINES, MIN_CATEGORIES, MIN_UNITS,
    PLACEHOLDER_LINE, ROOT, SCALE_LETTERS, TEMPERATURE, UNIT_FILE, UNUSED_INDEX,
)
from .generate import encoded
from .numbers import DECIMAL_COMMA_RE, parse_factor

# (category, from unit, to unit, exact value of 1 from-unit in to-units)
SPOT_CHECKS = (
    ("Length", "inch", "centimetre", Q("2.54")),
    ("Length", "foot", "metre", Q("0.3048")),
    ("Length", "yard", "metre", Q("0.9144")),
    ("Length", "mile", "metre", Q("1609.344")),
    ("Length", "mile", "foot", Q(5280)),
    ("Length", "nautical mile", "metre", Q(1852)),
    ("Length", "us survey foot", "metre", Q(1200, 3937)),
    ("Length", "us survey mile", "metre", Q(6336000, 3937)),
    ("Length", "us survey foot", "foot", Q(1200, 3937) / Q("0.3048")),
    ("Length", "light-year", "metre", Q(9460730472580800)),
    ("Length", "astronomical unit", "metre", Q(149597870700)),
    ("Length", "ångström", "nanometre", Q("0.1")),
    ("Length", "fathom", "foot", Q(6)),
    ("Length", "arshin", "inch", Q(28)),
    ("Area", "acre", "square metre", Q("4046.8564224")),
    ("Area", "hectare", "square metre", Q(10000)),
    ("Area", "square mile", "acre", Q(640)),
    ("Volume", "gallon (us)", "cubic inch", Q(231)),
    ("Volume", "gallon (imperial)", "litre", Q("4.54609")),
    ("Volume", "fluid ounce (us)", "millilitre", Q("29.5735295625")),
    ("Volume", "fluid ounce (imperial)", "millilitre", Q("28.4130625")),
    ("Volume", "barrel (oil)", "gallon (us)", Q(42)),
    ("Volume", "bushel (us)", "cubic inch", Q("2150.42")),
    ("Volume", "pint (imperial)", "fluid ounce (imperial)", Q(20)),
    ("Volume", "cubic foot", "litre", Q("28.316846592")),
    ("Mass", "pound", "kilogram", Q("0.45359237")),
    ("Mass", "ounce", "gram", Q("28.349523125")),
    ("Mass", "grain", "milligram", Q("64.79891")),
    ("Mass", "troy ounce", "gram", Q("31.1034768")),
    ("Mass", "stone", "pound", Q(14)),
    ("Mass", "short ton", "kilogram", Q("907.18474")),
    ("Mass", "long ton", "kilogram", Q("1016.0469088")),
    ("Mass", "carat", "milligram", Q(200)),
    ("Time", "day", "second", Q(86400)),
    ("Time", "year (julian)", "day", Q("365.25")),
    ("Time", "year (gregorian)", "day", Q("365.2425")),
    ("Speed", "knot", "metre per second", Q(1852, 3600)),
    ("Speed", "mile per hour", "kilometre per hour", Q("1.609344")),
    ("Speed", "kph", "metre per second", 1 / Q("3.6")),
    ("Acceleration", "standard gravity", "metre per second squared", Q("9.80665")),
    ("Force", "pound-force", "newton", Q("4.4482216152605")),
    ("Force", "kilogram-force", "newton", Q("9.80665")),
    ("Force", "poundal", "newton", Q("0.138254954376")),
    ("Pressure", "standard atmosphere", "pascal", Q(101325)),
    ("Pressure", "torr", "pascal", Q(101325, 760)),
    ("Pressure", "millimetre of mercury", "pascal", Q("133.322387415")),
    ("Pressure", "psi", "pascal", Q("4.4482216152605") / Q("0.00064516")),
    ("Pressure", "bar", "kilopascal", Q(100)),
    ("Energy", "calorie (international table)", "joule", Q("4.1868")),
    ("Energy", "calorie (thermochemical)", "joule", Q("4.184")),
    ("Energy", "btu", "joule", Q("1055.05585262")),
    ("Energy", "kilowatt-hour", "megajoule", Q("3.6")),
    ("Energy", "electronvolt", "joule", Q("1.602176634E-19")),
    ("Energy", "foot-pound-force", "joule", Q("1.3558179483314004")),
    ("Power", "horsepower (mechanical)", "watt", Q("745.69987158227022")),
    ("Power", "horsepower (metric)", "watt", Q("735.49875")),
    ("Power", "kilocalorie (international table) per hour", "watt", Q("1.163")),
    ("Angle", "degree", "arcminute", Q(60)),
    ("Angle", "turn", "degree", Q(360)),
    ("Angle", "gon", "degree", Q("0.9")),
    ("Frequency", "revolution per minute", "hertz", Q(1, 60)),
    ("Data storage", "kibibyte", "byte", Q(1024)),
    ("Data storage", "kilobyte", "byte", Q(1000)),
    ("Data storage", "byte", "bit", Q(8)),
    ("Data storage", "gibibyte", "megabyte", Q("1073.741824")),
    ("Data rate", "megabit per second", "kilobyte per second", Q(125)),
    ("Density", "pound per cubic foot", "kilogram per cubic metre",
     Q("0.45359237") / Q("0.3048") ** 3),
    ("Dynamic viscosity", "poise", "pascal second", Q("0.1")),
    ("Kinematic viscosity", "stokes", "square metre per second", Q("0.0001")),
    ("Torque", "pound-force foot", "newton metre", Q("1.3558179483314004")),
    ("Specific energy", "btu per pound", "joule per kilogram", Q(2326)),
    ("Electric charge", "ampere-hour", "coulomb", Q(3600)),
    ("Electric charge", "statcoulomb", "coulomb", Q(1, 2997924580)),
    ("Magnetic flux", "maxwell", "weber", Q("1E-8")),
    ("Magnetic flux density", "gauss", "tesla", Q("0.0001")),
    ("Radioactivity", "curie", "becquerel", Q("3.7E10")),
    ("Absorbed dose", "rad", "gray", Q("0.01")),
    ("Equivalent dose", "rem", "sievert", Q("0.01")),
    ("Radiation exposure", "roentgen", "coulomb per kilogram", Q("2.58E-4")),
    ("Illuminance", "foot-candle", "lux", 1 / Q("0.09290304")),
    ("Amount of substance", "pound-mole", "mole", Q("453.59237")),
    ("Typography", "pica", "point", Q(12)),
    ("Typography", "inch", "point", Q(72)),
    ("Typography", "twip", "point", Q(1, 20)),
    ("Cooking", "cup (us)", "tablespoon (us)", Q(16)),
    ("Cooking", "teaspoon (us)", "millilitre", Q("4.92892159375")),
)
SPOT_TOLERANCE = Q(1, 10 ** 15)

TEMPERATURE_SCALES = {"degree celsius": "C", "degree fahrenheit": "F", "kelvin": "K",
                      "degree rankine": "A", "degree réaumur": "E"}

FACTOR_RE = re.compile(r"[+-]?[0-9]+(,[0-9]+)?([eE][+-]?[0-9]+)?\Z")
INDEX_RE = re.compile(r"[0-9]+\Z")


def read_lines(path, problems):
    """Lines of a data file, after checking its encoding and line ends."""
    raw = path.read_bytes()
    try:
        text = raw.decode(ENCODING)
    except UnicodeDecodeError as err:
        problems.append(f"{path.name}: not Windows-1252 ({err})")
        text = raw.decode(ENCODING, errors="replace")
    if not text.endswith(EOL):
        problems.append(f"{path.name}: the last line does not end with CR LF")
    lines = text.removesuffix(EOL).split(EOL)
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            problems.append(f"{path.name} line {number}: a line end other than CR LF")
        if len(line) > MAX_LINE:
            problems.append(f"{path.name} line {number}: {len(line)} characters")
    return lines


def check_units(lines, problems):
    """Parse the unit lines; returns a list of (name, abbr, desc, factor, flags)."""
    units = []
    for index, line in enumerate(lines):
        where = f"unit {index}"
        fields = line.split("|")
        if len(fields) != 5:
            problems.append(f"{where}: {len(fields) - 1} separators instead of 4: {line[:60]!r}")
            units.append(None)
            continue
        name, abbr, desc, text, flags = fields
        factor = None
        if not FACTOR_RE.match(text):
            problems.append(f"{where} {name}: factor {text!r} is not a plain number with a "
                            "decimal comma")
        else:
            value = parse_factor(text)
            factor = 1.0 / value if flags[4:5] == "/" and value != 0 else value
            if flags[4:5] == "/" and value == 0 or not math.isfinite(factor) or factor <= 0:
                problems.append(f"{where} {name}: factor {text!r} is not finite and positive")
                factor = None
        if index != UNUSED_INDEX:
            check_flags(f"{where} {name}", flags, problems)
            if not name or name != name.strip():
                problems.append(f"{where}: empty name or blanks around {name!r}")
            if name != name.lower():
                problems.append(f"{where} {name}: capital letters cannot be typed")
            if name.lower() in GROUP_NAMES:
                problems.append(f"{where} {name}: the name of a group node of the tree")
            if len(abbr) > MAX_ABBREVIATION:
                problems.append(f"{where} {name}: abbreviation {abbr!r} is too long")
        check_description(f"{UNIT_FILE} line {index + 2}, unit {name}", desc, problems)
        units.append((name, abbr, desc, factor, flags))
    return units


def check_description(where, desc, problems):
    """Descriptions are English: a digit, a comma and a digit reads as a decimal comma."""
    found = DECIMAL_COMMA_RE.search(desc)
    if found:
        start = max(found.start() - 20, 0)
        problems.append(f"{where}: decimal comma in the description: "
                        f"{desc[start:found.end() + 20]!r}")


def check_flags(where, flags, problems):
    if len(flags) != 5:
        problems.append(f"{where}: flags {flags!r} are not 5 characters")
        return
    cls, si, prec, fourth, recip = flags
    if cls not in "MUO":
        problems.append(f"{where}: class {cls!r}")
    if si not in "S-" or (si == "S" and cls != "M"):
        problems.append(f"{where}: SI mark {si!r} with class {cls!r}")
    if prec not in "-EWD" or (cls == "M" and prec != "-"):
        problems.append(f"{where}: precision mark {prec!r} with class {cls!r}")
    if fourth not in "-1" + SCALE_LETTERS:
        problems.append(f"{where}: fourth flag {fourth!r}")
    if recip not in "-/":
        problems.append(f"{where}: reciprocal mark {recip!r}")


def check_categories(lines, units, problems):
    """Parse and check the category lines; returns {name: (first, last)}."""
    real, synonyms, names = {}, [], set()
    if len(lines) > MAX_CATEGORY_LINES:
        problems.append(f"{len(lines)} category lines, at most {MAX_CATEGORY_LINES}")
    for number, line in enumerate(lines):
        fields = line.split("|")
        if len(fields) != 5:
            problems.append(f"category line {number}: {len(fields) - 1} separators: {line[:60]!r}")
            continue
        name, first, last, info, kind = fields
        if name in names:
            problems.append(f"category {name}: listed twice")
        names.add(name)
        if kind == "-":
            check_description(f"{CATEGORY_FILE} line {number + 1}, category {name}", info,
                              problems)
        if not (INDEX_RE.match(first) and INDEX_RE.match(last)):
            problems.append(f"category {name}: range {first!r}..{last!r} is not numeric")
            continue
        span = (int(first), int(last))
        if not 0 <= span[0] <= span[1] < MAX_UNIT_LINES:
            problems.append(f"category {name}: range {span} outside 0..{MAX_UNIT_LINES - 1}")
        elif span[1] >= len(units):
            problems.append(f"category {name}: range {span} beyond the unit lines")
        if span[0] <= UNUSED_INDEX <= span[1]:
            problems.append(f"category {name}: range {span} holds the unused unit")
        if number == 0 and name == TEMPERATURE:
            problems.append("the first category is Temperature")
        if kind == "!":
            synonyms.append((name, info, span))
        elif kind == "-":
            if not info:
                problems.append(f"category {name}: no description")
            real[name] = (span, info)
        else:
            problems.append(f"category {name}: kind {kind!r}")
    for name, target, span in synonyms:
        if target not in real:
            problems.append(f"synonym {name}: no category {target!r}")
        elif real[target][0] != span:
            problems.append(f"synonym {name}: range {span} differs from {target}")
    if len(real) < MIN_CATEGORIES:
        problems.append(f"{len(real)} categories, at least {MIN_CATEGORIES} wanted")

    owner = {}
    for name, (span, info) in real.items():
        for index in range(span[0], min(span[1], len(units) - 1) + 1):
            if index in owner:
                problems.append(f"unit {index}: in both {owner[index]} and {name}")
            owner[index] = name
        members = [units[i] for i in range(span[0], min(span[1], len(units) - 1) + 1)
                   if units[i] is not None]
        check_category_units(name, info, members, problems)
    for index in range(len(units)):
        if index != UNUSED_INDEX and index not in owner:
            problems.append(f"unit {index}: in no category")
    return {name: span for name, (span, info) in real.items()} | \
        {name: span for name, target, span in synonyms}, len(owner)


def check_category_units(category, info, members, problems):
    names = [u[0] for u in members]
    for name in set(names):
        if names.count(name) > 1:
            problems.append(f"{category}: the name {name!r} is used twice")
    if not any(u[3] == 1.0 and u[0] in info.lower() for u in members):
        problems.append(f"{category}: the description names no unit of factor 1")
    # Typing a whole name completes it to the first longer name it begins
    # (from three characters on): that must not be a different unit.
    for i, (name, _, _, factor, _) in enumerate(members):
        if len(name) < 3:
            continue
        longer = [u for u in members if u[0] != name and u[0].startswith(name)]
        if longer and longer[0][3] != factor:
            problems.append(f"{category}: typing {name!r} completes to {longer[0][0]!r}")
    scales = {u[0]: u[4][3] for u in members if u[4][3:4] in tuple(SCALE_LETTERS)}
    if category == TEMPERATURE:
        if scales != TEMPERATURE_SCALES or len(members) != len(TEMPERATURE_SCALES):
            problems.append(f"{TEMPERATURE}: units and scale letters {scales} instead of "
                            f"{TEMPERATURE_SCALES} alone")
    elif scales:
        problems.append(f"{category}: scale letters outside {TEMPERATURE}: {scales}")


def spot_check(units, ranges, problems):
    for category, source, target, exact in SPOT_CHECKS:
        if category not in ranges:
            problems.append(f"spot check: no category {category}")
            continue
        first, last = ranges[category]
        found = {}
        for index in range(first, min(last, len(units) - 1) + 1):
            if units[index] is not None:
                found[units[index][0]] = units[index][3]
        if found.get(source) is None or found.get(target) is None:
            problems.append(f"spot check: {category} lacks {source!r} or {target!r}")
            continue
        amount = 1.0
        result = amount * found[source] / found[target]      # as the program computes
        error = abs(Q(result) - exact) / exact
        if error > SPOT_TOLERANCE:
            problems.append(f"spot check: 1 {source} = {result!r} {target}, exact "
                            f"{float(exact)!r} (relative error {float(error):.2g})")


def check():
    problems = []
    unit_path, category_path = DATA_DIR / UNIT_FILE, DATA_DIR / CATEGORY_FILE
    for path in (unit_path, category_path):
        if not path.exists():
            print(f"missing {path.relative_to(ROOT)}")
            return 1
    unit_lines = read_lines(unit_path, problems)
    if not unit_lines[0] or "|" in unit_lines[0]:
        problems.append(f"version line {unit_lines[0]!r}")
    units = check_units(unit_lines[1:], problems)
    if len(units) > MAX_UNIT_LINES:
        problems.append(f"{len(units)} unit lines, at most {MAX_UNIT_LINES}")
    if len(units) <= UNUSED_INDEX or unit_lines[1 + UNUSED_INDEX] != PLACEHOLDER_LINE:
        problems.append(f"unit {UNUSED_INDEX} is not the placeholder {PLACEHOLDER_LINE!r}")
    ranges, unit_count = check_categories(read_lines(category_path, problems), units,
                                          problems)
    if unit_count < MIN_UNITS:
        problems.append(f"{unit_count} units in categories, at least {MIN_UNITS} wanted")
    spot_check(units, ranges, problems)
    if encoded() != (unit_path.read_bytes(), category_path.read_bytes()):
        problems.append("the files differ from what this script generates; run it again")
    for problem in problems:
        print(problem)
    real = sum(1 for line in category_path.read_bytes().split(b"\r\n") if line.endswith(b"|-"))
    print(f"{unit_count} units in {real} categories and {len(ranges) - real} synonyms: "
          f"{len(problems)} problem(s)")
    return 1 if problems else 0

