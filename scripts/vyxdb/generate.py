"""The generator: the two files' contents from the category tables."""

from .categories import BUILDERS
from .fileformat import (
    CATEGORY_FILE, DATA_DIR, ENCODING, EOL, PLACEHOLDER_LINE, UNIT_FILE, UNUSED_INDEX,
    VERSION,
)
from .numbers import typeset


def place_around_unused(sizes):
    """Order of the categories in the unit file.

    The line at UNUSED_INDEX must stay outside every range, so the categories
    before it must fill indexes 0..UNUSED_INDEX-1 exactly.  Take them in
    display order, skipping one only where the rest could no longer fill the
    gap; the skipped ones follow the placeholder.
    """
    n = len(sizes)
    reachable = [set() for _ in range(n + 1)]
    reachable[n] = {0}
    for i in reversed(range(n)):
        reachable[i] = reachable[i + 1] | {s + sizes[i] for s in reachable[i + 1]
                                           if s + sizes[i] <= UNUSED_INDEX}
    if UNUSED_INDEX not in reachable[0]:
        raise SystemExit(f"no set of categories fills indexes 0..{UNUSED_INDEX - 1}")
    before, after, need = [], [], UNUSED_INDEX
    for i, size in enumerate(sizes):
        if size <= need and need - size in reachable[i + 1]:
            before.append(i)
            need -= size
        else:
            after.append(i)
    return before, after


def build():
    """The two files' texts (str, CR LF line ends)."""
    categories = [make() for make in BUILDERS]
    before, after = place_around_unused([len(c.units) for c in categories])
    unit_lines, ranges = [], {}
    for i in before:
        first = len(unit_lines)
        unit_lines += [u.line() for u in categories[i].units]
        ranges[i] = (first, len(unit_lines) - 1)
    unit_lines.append(PLACEHOLDER_LINE)
    for i in after:
        first = len(unit_lines)
        unit_lines += [u.line() for u in categories[i].units]
        ranges[i] = (first, len(unit_lines) - 1)
    category_lines = []
    for i, cat in enumerate(categories):
        first, last = ranges[i]
        category_lines.append(f"{cat.name}|{first}|{last}|{typeset(cat.desc)}|-")
        for synonym in cat.synonyms:
            category_lines.append(f"{synonym}|{first}|{last}|{cat.name}|!")
    units = EOL.join([VERSION] + unit_lines) + EOL
    cats = EOL.join(category_lines) + EOL
    return units, cats


def encoded():
    units, cats = build()
    return units.encode(ENCODING), cats.encode(ENCODING)


def write():
    units, cats = encoded()
    DATA_DIR.mkdir(parents=True, exist_ok=True)
    (DATA_DIR / UNIT_FILE).write_bytes(units)
    (DATA_DIR / CATEGORY_FILE).write_bytes(cats)
    unit_count = units.count(EOL.encode()) - 1
    category_count = cats.count(EOL.encode())
    print(f"wrote {UNIT_FILE} ({unit_count} unit lines) and {CATEGORY_FILE} "
          f"({category_count} category lines)")

