"""Exact numbers and how they are written.

Factors are exact fractions; the factor column gets the double nearest to
each, and descriptions get plain decimals typeset for reading.
"""

import re
from fractions import Fraction as Q


def _pow10_exponent(d):
    """Smallest k with d dividing 10**k, or None when 1/d does not terminate."""
    twos = fives = 0
    while d % 2 == 0:
        d //= 2
        twos += 1
    while d % 5 == 0:
        d //= 5
        fives += 1
    return max(twos, fives) if d == 1 else None


def terminates(q):
    return _pow10_exponent(Q(q).denominator) is not None


def decimal_digits(q):
    """Exact decimal text (with a point) of a terminating fraction."""
    q = Q(q)
    k = _pow10_exponent(q.denominator)
    if k is None:
        raise ValueError(f"{q} has no finite decimal form")
    sign = "-" if q < 0 else ""
    digits = str(abs(q.numerator) * (10 ** k // q.denominator))
    if k == 0:
        return sign + digits
    digits = digits.rjust(k + 1, "0")
    whole, frac = digits[:-k], digits[-k:].rstrip("0")
    return sign + whole + ("." + frac if frac else "")


def significant_digits(text):
    return len(text.replace("-", "").replace(".", "").strip("0"))


def comma(text):
    return text.replace(".", ",")


def d(q):
    """An exact value for a description (grouped when the line is written)."""
    return decimal_digits(q)


def about(q, digits=10):
    """A rounded value for a description (grouped when the line is written)."""
    x = float(q)
    text = f"{x:.{digits}g}"
    if "e" in text:
        mant, exp = text.split("e")
        text = f"{mant}E{int(exp)}"
    return text


def float_text(x):
    """Shortest round-trip text of a double, decimal comma, exponent as E."""
    text = repr(x)
    if "e" in text:
        mant, exp = text.split("e")
        if mant.endswith(".0"):
            mant = mant[:-2]
        text = mant + "E" + exp
    elif text.endswith(".0"):
        text = text[:-2]
    return comma(text)


def reciprocal_text(r):
    """Exact text of a terminating reciprocal, plain or with an exponent."""
    text = decimal_digits(r)
    if significant_digits(text) > 17:
        return None
    mag = abs(r)
    if mag >= Q(10) ** 16 or mag < Q(1, 10 ** 4):
        exp = 0
        while mag >= 10:
            mag /= 10
            exp += 1
        while mag < 1:
            mag *= 10
            exp -= 1
        return comma(decimal_digits(mag)) + f"E{exp:+03d}"
    return comma(text)


def parse_factor(text):
    """Read a factor column as the loader does (decimal comma)."""
    return float(text.replace(",", ".", 1))


def factor_field(value):
    """(text, reciprocal?) for an exact positive factor."""
    value = Q(value)
    nearest = float(value)          # int/int division: correctly rounded
    if not terminates(value):
        recip = 1 / value
        if terminates(recip):
            text = reciprocal_text(recip)
            if text is not None and 1.0 / parse_factor(text) == nearest:
                return text, True
    return float_text(nearest), False


def pow10_text(e):
    if -3 <= e <= 6:
        return d(Q(10) ** e)
    return f"10^{e}"


def is_plain(value):
    """An integer or a power of ten: nothing to mark as 'many decimals'."""
    value = Q(value)
    if value.denominator == 1:
        return True
    n = value
    while n < 1:
        n *= 10
    return n == 1


# ---------------------------------------------------------------- descriptions
# Descriptions are English prose, whatever the factor column demands: they are
# written with a decimal point, and a side of the point with more than four
# digits is split into groups of three, counted from the point (the SI custom
# that leaves four digits whole: 1609.344 and 0.0254 stay, 0.45359237 becomes
# 0.453 592 37 and 10000 becomes 10 000).  The group mark is the no-break
# space, so that the Encyclopedia never wraps a line inside a number.  The
# number of a standard (DIN 16507, IEC 60027-2) is a name, not a quantity, and
# stays whole.  Descriptions in the source are written with plain numbers;
# typeset() groups them as the lines are written.

GROUP_MARK = "\u00a0"             # no-break space, 0xA0 in Windows-1252
GROUP_FROM = 5                     # a side of this many digits or more is grouped
NUMBER_RE = re.compile(r"(?P<standard>\b(?:DIN|EN|IEC|ISO) [0-9][0-9-]*)"
                       r"|(?P<whole>[0-9]+)(?:\.(?P<fraction>[0-9]+))?")
DECIMAL_COMMA_RE = re.compile(r"[0-9],[0-9]")


def group_digits(digits, from_right):
    """Groups of three with GROUP_MARK, counted from the right or the left."""
    if len(digits) < GROUP_FROM:
        return digits
    head = (len(digits) % 3 or 3) if from_right else 3
    groups = [digits[:head]] + [digits[i:i + 3] for i in range(head, len(digits), 3)]
    return GROUP_MARK.join(groups)


def typeset(text):
    """A description as written to a file: every number grouped by the rule above."""
    def number(match):
        if match["standard"]:
            return match["standard"]
        whole = group_digits(match["whole"], from_right=True)
        if match["fraction"] is None:
            return whole
        return whole + "." + group_digits(match["fraction"], from_right=False)
    return NUMBER_RE.sub(number, text)
