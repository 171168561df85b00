"""Electricity and magnetism: charge, current, potential, circuits and magnetic fields."""

from fractions import Fraction as Q

from ..constants import C_LIGHT, E_CHARGE, H_PLANCK, IN, N_AVOGADRO, PI, STAT_OHM
from ..model import Category


def charge():
    c = Category("Electric charge", "Quantity of electricity. Reference unit: coulomb (C), "
                 "the SI unit: 1 C = 1 A·s.")
    a = c.add
    a("MS", "coulomb", "C", 1, "SI unit of electric charge: the charge carried by 1 A in "
      "1 s.", prefix=True)
    c.prefixed("coulomb", "C", 1, "k m µ n p")
    a("M", "ampere-hour", "Ah", 3600, "1 Ah = 3600 C. Batteries.", prefix=True)
    a("M", "milliampere-hour", "mAh", Q("3.6"), "1 mAh = 3.6 C. Small batteries.")
    c.alias("mah", "milliampere-hour")
    a("M", "kiloampere-hour", "kAh", 3600000, "1 kAh = 3.6 MC.")
    a("M", "ampere-minute", "A·min", 60, "1 A·min = 60 C.")
    a("MS", "ampere-second", "A·s", 1, "1 A·s = 1 C.")
    a("O", "abcoulomb", "abC", 10, "1 abcoulomb = 10 C. CGS electromagnetic unit.")
    a("O", "statcoulomb", "statC", 1 / (10 * C_LIGHT), "1 statcoulomb (franklin, esu) = "
      "1/2997924580 C, about 3.33564E-10 C. CGS electrostatic unit.")
    a("O", "franklin", "Fr", 1 / (10 * C_LIGHT), "1 franklin = 1 statcoulomb.")
    a("O", "elementary charge", "e", E_CHARGE, "Charge of the proton = 1.602176634E-19 C "
      "exactly (since 2019).")
    a("O", "faraday", "F", E_CHARGE * N_AVOGADRO, "1 faraday = the charge of one mole of "
      "electrons = 96485.3321233100184 C exactly.")
    c.prefixed("coulomb", "C", 1, "M f")
    return c


def current():
    c = Category("Electric current", "Flow of electric charge. Reference unit: ampere (A), "
                 "the SI base unit.")
    a = c.add
    a("MS", "ampere", "A", 1, "SI base unit of electric current, defined since 2019 by the "
      "elementary charge: 1 A = 1 C/s.", prefix=True)
    c.prefixed("ampere", "A", 1, "k m µ n p")
    c.alias("amp", "ampere")
    a("MS", "coulomb per second", "C/s", 1, "1 C/s = 1 A.")
    a("O", "abampere", "abA", 10, "1 abampere = 10 A. CGS electromagnetic unit.")
    a("O", "biot", "Bi", 10, "1 biot = 1 abampere = 10 A.")
    a("O", "statampere", "statA", 1 / (10 * C_LIGHT), "1 statampere = 1/2997924580 A, about "
      "3.33564E-10 A. CGS electrostatic unit.")
    a("O", "atomic unit of current", "au I", Q("6.623618237510E-3"), "Atomic unit of "
      "current = 6.623618237510E-3 A (CODATA 2018).", prec="-")
    c.prefixed("ampere", "A", 1, "M f")
    return c


def potential():
    c = Category("Electric potential", "Voltage, electromotive force. Reference unit: volt "
                 "(V), the SI unit: 1 V = 1 W/A.")
    a = c.add
    a("MS", "volt", "V", 1, "SI unit of electric potential: 1 W per ampere.", prefix=True)
    c.prefixed("volt", "V", 1, "k m µ M n")
    a("MS", "watt per ampere", "W/A", 1, "1 W/A = 1 V.")
    a("MS", "joule per coulomb", "J/C", 1, "1 J/C = 1 V.")
    a("O", "abvolt", "abV", Q(1, 10 ** 8), "1 abvolt = 10^-8 V. CGS electromagnetic unit.")
    a("O", "statvolt", "statV", C_LIGHT / 10 ** 6, "1 statvolt = 299.792458 V exactly. CGS "
      "electrostatic unit.")
    a("O", "atomic unit of potential", "au V", Q("27.211386245988"), "Atomic unit of "
      "electric potential = 27.211386245988 V (CODATA 2018).", prec="-")
    a("O", "international volt", "V int", Q("1.00034"), "1 international volt (1908-1947) = "
      "1.00034 V (US value).", prec="W")
    c.prefixed("volt", "V", 1, "G p")
    return c


def resistance():
    c = Category("Electric resistance", "Opposition to the flow of current. Reference "
                 "unit: ohm (written ohm; the Greek letter cannot be shown), the SI unit: "
                 "1 ohm = 1 V/A.")
    a = c.add
    a("MS", "ohm", "ohm", 1, "SI unit of electric resistance: 1 V per ampere.", prefix=True)
    c.prefixed("ohm", "ohm", 1, "k M m µ G")
    c.alias("kiloohm", "kilohm")
    c.alias("megaohm", "megohm")
    a("MS", "volt per ampere", "V/A", 1, "1 V/A = 1 ohm.")
    a("O", "abohm", "abohm", Q(1, 10 ** 9), "1 abohm = 10^-9 ohm. CGS electromagnetic unit.")
    a("O", "statohm", "statohm", STAT_OHM, "1 statohm = c² × 10^-5 ohm (c in m/s) = "
      "898755178736.81764 ohm exactly. CGS electrostatic unit.")
    a("O", "von klitzing constant", "R_K", H_PLANCK / E_CHARGE ** 2, "R_K = h/e², the "
      "quantized Hall resistance, about 25812.807 ohm, exact since 2019.")
    a("O", "international ohm", "ohm int", Q("1.00049"), "1 international ohm (1908-1947) "
      "= 1.00049 ohm (the mercury column ohm).", prec="W")
    c.prefixed("ohm", "ohm", 1, "T n")
    return c


def conductance():
    c = Category("Electric conductance", "Ease of the flow of current, the inverse of "
                 "resistance. Reference unit: siemens (S), the SI unit: 1 S = 1 A/V.")
    a = c.add
    a("MS", "siemens", "S", 1, "SI unit of electric conductance: 1 A per volt.",
      prefix=True)
    c.prefixed("siemens", "S", 1, "k m µ n")
    a("O", "mho", "mho", 1, "1 mho = 1 S; the older name, 'ohm' spelt backwards.")
    a("O", "millimho", "mmho", Q(1, 1000), "1 mmho = 1 mS.")
    a("O", "micromho", "µmho", Q(1, 10 ** 6), "1 µmho = 1 µS.")
    a("MS", "ampere per volt", "A/V", 1, "1 A/V = 1 S.")
    a("O", "abmho", "abS", 10 ** 9, "1 abmho (absiemens) = 10^9 S. CGS electromagnetic "
      "unit.")
    a("O", "statmho", "statS", 1 / STAT_OHM, "1 statmho = 1/898755178736.81764 S. CGS "
      "electrostatic unit.")
    a("O", "conductance quantum", "G0", 2 * E_CHARGE ** 2 / H_PLANCK, "G0 = 2e²/h, about "
      "7.748092E-5 S, exact since 2019.")
    c.prefixed("siemens", "S", 1, "M p")
    return c


def capacitance():
    c = Category("Capacitance", "Ability to store electric charge. Reference unit: farad "
                 "(F), the SI unit: 1 F = 1 C/V.")
    a = c.add
    a("MS", "farad", "F", 1, "SI unit of capacitance: 1 coulomb per volt.", prefix=True)
    c.prefixed("farad", "F", 1, "m µ n p f k")
    a("MS", "coulomb per volt", "C/V", 1, "1 C/V = 1 F.")
    a("O", "abfarad", "abF", 10 ** 9, "1 abfarad = 10^9 F. CGS electromagnetic unit.")
    a("O", "statfarad", "statF", 1 / STAT_OHM, "1 statfarad = 1/898755178736.81764 F, about "
      "1.11265 pF. CGS electrostatic unit (the centimetre of capacitance).")
    a("O", "jar", "jar", Q(1, 9 * 10 ** 8), "1 jar = 1000 statfarad, about 1.11 nF; an old "
      "naval unit for Leyden jars.", prec="W")
    return c


def inductance():
    c = Category("Inductance", "Magnetic flux per unit of current. Reference unit: henry "
                 "(H), the SI unit: 1 H = 1 Wb/A.")
    a = c.add
    a("MS", "henry", "H", 1, "SI unit of inductance: 1 weber per ampere.", prefix=True)
    c.prefixed("henry", "H", 1, "m µ n p k")
    a("MS", "weber per ampere", "Wb/A", 1, "1 Wb/A = 1 H.")
    a("O", "abhenry", "abH", Q(1, 10 ** 9), "1 abhenry = 10^-9 H. CGS electromagnetic unit.")
    a("O", "stathenry", "statH", STAT_OHM, "1 stathenry = 898755178736.81764 H. CGS "
      "electrostatic unit.")
    return c


def magnetic_flux():
    c = Category("Magnetic flux", "Magnetic field through a surface. Reference unit: weber "
                 "(Wb), the SI unit: 1 Wb = 1 V·s.")
    a = c.add
    a("MS", "weber", "Wb", 1, "SI unit of magnetic flux: 1 V·s.", prefix=True)
    c.prefixed("weber", "Wb", 1, "m µ n")
    a("MS", "volt second", "V·s", 1, "1 V·s = 1 Wb.")
    a("MS", "tesla square metre", "T·m²", 1, "1 T·m² = 1 Wb.")
    a("O", "maxwell", "Mx", Q(1, 10 ** 8), "1 maxwell = 1 G·cm² = 10^-8 Wb. CGS unit.",
      prefix=True)
    a("O", "line", "line", Q(1, 10 ** 8), "1 line = 1 maxwell; the older name.")
    a("O", "kilomaxwell", "kMx", Q(1, 10 ** 5), "1 kMx = 10^-5 Wb.")
    a("O", "gauss square centimetre", "G·cm²", Q(1, 10 ** 8), "1 G·cm² = 1 Mx.")
    a("O", "unit pole", "pole", 4 * PI / 10 ** 8, "1 unit pole = 4·pi × 10^-8 Wb, about "
      "1.2566E-7 Wb. CGS magnetic pole strength.")
    a("O", "magnetic flux quantum", "Phi0", H_PLANCK / (2 * E_CHARGE), "Phi0 = h/(2e), "
      "about 2.067834E-15 Wb, exact since 2019.")
    return c


def flux_density():
    c = Category("Magnetic flux density", "Strength of a magnetic field (B). Reference "
                 "unit: tesla (T), the SI unit: 1 T = 1 Wb/m².")
    a = c.add
    a("MS", "tesla", "T", 1, "SI unit of magnetic flux density: 1 Wb/m². An MRI scanner "
      "works at 1.5 to 3 T.", prefix=True)
    c.prefixed("tesla", "T", 1, "m µ n")
    a("O", "gauss", "G", Q(1, 10 ** 4), "1 gauss = 1 Mx/cm² = 10^-4 T. CGS unit; the "
      "Earth's field is about 0.5 G.", prefix=True)
    a("O", "milligauss", "mG", Q(1, 10 ** 7), "1 mG = 10^-7 T.")
    a("O", "kilogauss", "kG", Q(1, 10), "1 kG = 0.1 T.")
    a("O", "gamma", "gamma", Q(1, 10 ** 9), "1 gamma = 1 nT. Geophysics.")
    a("MS", "weber per square metre", "Wb/m²", 1, "1 Wb/m² = 1 T.")
    a("O", "maxwell per square centimetre", "Mx/cm²", Q(1, 10 ** 4), "1 Mx/cm² = 1 G.")
    a("O", "line per square inch", "li/in²", Q(1, 10 ** 8) / IN ** 2, "1 line/in² = "
      "10^-8 Wb / 0.00064516 m², about 1.55E-5 T.")
    a("O", "maxwell per square inch", "Mx/in²", Q(1, 10 ** 8) / IN ** 2, "1 Mx/in² = "
      "1 line/in².")
    return c


def field_strength():
    c = Category("Magnetic field strength", "Magnetizing field (H). Reference unit: ampere "
                 "per metre (A/m), the SI unit.")
    a = c.add
    a("MS", "ampere per metre", "A/m", 1, "SI unit of magnetic field strength.")
    a("MS", "kiloampere per metre", "kA/m", 1000, "1 kA/m = 1000 A/m.")
    a("MS", "ampere per centimetre", "A/cm", 100, "1 A/cm = 100 A/m.")
    a("MS", "ampere per millimetre", "A/mm", 1000, "1 A/mm = 1000 A/m.")
    a("O", "oersted", "Oe", 1000 / (4 * PI), "1 oersted = 1000/(4·pi) A/m, about 79.5775 "
      "A/m. CGS unit.", prefix=True)
    a("O", "kilooersted", "kOe", 10 ** 6 / (4 * PI), "1 kOe = 1000 Oe. Permanent magnets.")
    a("O", "millioersted", "mOe", 1 / (4 * PI), "1 mOe = 0.001 Oe.")
    a("M", "ampere-turn per metre", "At/m", 1, "1 At/m = 1 A/m.")
    a("O", "ampere-turn per inch", "At/in", 1 / IN, "1 At/in = 1/0.0254 A/m, about "
      "39.37 A/m.")
    a("O", "gilbert per centimetre", "Gb/cm", 1000 / (4 * PI), "1 Gb/cm = 1 Oe.")
    return c
