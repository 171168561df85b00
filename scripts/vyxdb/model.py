"""Units, categories and the SI prefixes.

A unit's class is one of MS (metric and SI), M (metric), O (other) and
U (foreign or historic); its first letter and the S become the first two
flags of its line.
"""

from fractions import Fraction as Q

from .numbers import factor_field, is_plain, pow10_text, typeset


CLASSES = ("MS", "M", "O", "U")


class Unit:
    def __init__(self, name, abbr, value, cls, desc="", prec=None,
                 prefix=False, scale=None):
        if cls not in CLASSES:
            raise ValueError(f"{name}: class {cls!r}")
        self.name = name
        self.abbr = abbr
        self.value = Q(value)
        self.cls = cls
        self.desc = desc
        self.prefix = prefix
        self.scale = scale
        if cls in ("MS", "M"):
            prec = "-"
        elif prec is None:
            prec = "-" if cls == "U" or is_plain(self.value) else "E"
        self.prec = prec

    def line(self):
        text, recip = factor_field(self.value)
        flags = (self.cls[0] + ("S" if self.cls == "MS" else "-") + self.prec
                 + (self.scale or ("1" if self.prefix else "-"))
                 + ("/" if recip else "-"))
        return f"{self.name}|{self.abbr}|{typeset(self.desc)}|{text}|{flags}"


PREFIXES = {
    "Q": ("quetta", 30), "R": ("ronna", 27), "Y": ("yotta", 24),
    "Z": ("zetta", 21), "E": ("exa", 18), "P": ("peta", 15),
    "T": ("tera", 12), "G": ("giga", 9), "M": ("mega", 6), "k": ("kilo", 3),
    "h": ("hecto", 2), "da": ("deca", 1), "d": ("deci", -1),
    "c": ("centi", -2), "m": ("milli", -3), "µ": ("micro", -6),
    "n": ("nano", -9), "p": ("pico", -12), "f": ("femto", -15),
    "a": ("atto", -18), "z": ("zepto", -21), "y": ("yocto", -24),
}
# Names where the prefix's last vowel is dropped.
ELISIONS = {"kiloohm": "kilohm", "megaohm": "megohm", "hectoare": "hectare"}


class Category:
    def __init__(self, name, desc, synonyms=()):
        self.name = name
        self.desc = desc
        self.synonyms = list(synonyms)
        self.units = []

    def _find(self, name):
        for unit in self.units:
            if unit.name == name:
                return unit
        raise KeyError(f"{self.name}: no unit {name!r}")

    def add(self, cls, name, abbr, value, desc="", **kw):
        self.units.append(Unit(name, abbr, value, cls, desc, **kw))
        return self.units[-1]

    def alias(self, name, of, abbr=None, note=""):
        """A short or alternative name with the same factor and class."""
        base = self._find(of)
        desc = f"Same as the {of}; listed so that the name {name} is found when typed."
        if note:
            desc += " " + note
        self.units.append(Unit(name, base.abbr if abbr is None else abbr,
                               base.value, base.cls, desc, prec=base.prec))

    def prefixed(self, name, abbr, value, codes, cls="MS", ref=None):
        """Prefixed multiples of a unit, e.g. codes "k c m µ"."""
        ref = ref or abbr
        for code in codes.split():
            pname, exp = PREFIXES[code]
            full = name.format(pname) if "{}" in name else pname + name
            full = ELISIONS.get(full, full)
            short = abbr.format(code) if "{}" in abbr else code + abbr
            self.add(cls, full, short, Q(value) * Q(10) ** exp,
                     f"1 {short} = {pow10_text(exp)} {ref}.")
