"""Light and ionising radiation: photometry, radioactivity and dose."""

from fractions import Fraction as Q

from ..constants import FT, IN, PI
from ..model import PREFIXES, Category
from ..numbers import pow10_text


def luminous_intensity():
    c = Category("Luminous intensity", "Brightness of a light source in a given direction, "
                 "weighted by the sensitivity of the eye. Reference unit: candela (cd), "
                 "the SI base unit.")
    a = c.add
    a("MS", "candela", "cd", 1, "SI base unit of luminous intensity, defined by fixing the "
      "luminous efficacy of 540 THz light at 683 lm/W.", prefix=True)
    c.prefixed("candela", "cd", 1, "k m µ")
    a("MS", "lumen per steradian", "lm/sr", 1, "1 lm/sr = 1 cd.")
    a("O", "candlepower", "cp", 1, "1 candlepower (new) = 1 cd; before 1948 it meant the "
      "international candle.", prec="W")
    a("O", "international candle", "ICP", Q("1.019"), "1 international candle (1909-1948), "
      "about 1.019 cd.", prec="D")
    a("U", "hefner candle", "HK", Q("0.903"), "1 Hefnerkerze (Germany, 1884-1948) = the "
      "flame of a standard amyl acetate lamp, about 0.903 cd.", prec="D")
    a("U", "carcel", "carcel", Q("9.74"), "1 carcel (France) = the light of a standard "
      "colza-oil lamp, about 9.74 cd.", prec="D")
    a("U", "violle", "violle", Q("20.17"), "1 violle = the light of 1 cm² of platinum at its "
      "melting point, about 20.17 cd (1884).", prec="D")
    return c


def luminance():
    c = Category("Luminance", "Brightness of a surface as seen by the eye: luminous "
                 "intensity per unit of area. Reference unit: candela per square metre "
                 "(cd/m²), the SI unit (the nit).")
    a = c.add
    a("MS", "candela per square metre", "cd/m²", 1, "SI unit of luminance. Screens give "
      "about 100 to 1000 cd/m².")
    a("O", "nit", "nt", 1, "1 nit = 1 cd/m²; a common but unofficial name.")
    a("MS", "kilocandela per square metre", "kcd/m²", 1000, "1 kcd/m² = 1000 cd/m².")
    a("MS", "candela per square centimetre", "cd/cm²", 10 ** 4, "1 cd/cm² = 10^4 cd/m².")
    a("MS", "candela per square millimetre", "cd/mm²", 10 ** 6, "1 cd/mm² = 10^6 cd/m².")
    a("O", "stilb", "sb", 10 ** 4, "1 stilb = 1 cd/cm² = 10^4 cd/m². CGS unit.")
    a("O", "candela per square foot", "cd/ft²", 1 / FT ** 2, "1 cd/ft², about 10.7639 "
      "cd/m².")
    a("O", "candela per square inch", "cd/in²", 1 / IN ** 2, "1 cd/in², about 1550 cd/m².")
    a("O", "foot-lambert", "fL", 1 / (PI * FT ** 2), "1 fL = 1/pi cd/ft², about 3.42626 "
      "cd/m². Cinema screens.")
    a("O", "lambert", "L", 10 ** 4 / PI, "1 lambert = 1/pi cd/cm², about 3183.1 cd/m².")
    a("O", "millilambert", "mL", 10 / PI, "1 mL = 0.001 lambert, about 3.1831 cd/m².")
    a("O", "apostilb", "asb", 1 / PI, "1 apostilb (blondel) = 1/pi cd/m², about 0.3183 "
      "cd/m².")
    a("O", "skot", "sk", Q(1, 1000) / PI, "1 skot = 0.001 apostilb. Dark-adapted vision.")
    a("O", "bril", "bril", Q(1, 10 ** 7) / PI, "1 bril = 10^-7 lambert.")
    return c


def illuminance():
    c = Category("Illuminance", "Light falling on a surface: luminous flux per unit of "
                 "area. Reference unit: lux (lx), the SI unit: 1 lx = 1 lm/m².")
    a = c.add
    a("MS", "lux", "lx", 1, "SI unit of illuminance: 1 lumen per square metre. An office "
      "is lit with about 500 lx, full sunlight gives about 100000 lx.", prefix=True)
    c.prefixed("lux", "lx", 1, "k m")
    a("O", "foot-candle", "fc", 1 / FT ** 2, "1 foot-candle = 1 lm/ft² = 1/0.09290304 lx, "
      "about 10.764 lx.")
    a("MS", "lumen per square metre", "lm/m²", 1, "1 lm/m² = 1 lx.")
    a("MS", "lumen per square centimetre", "lm/cm²", 10 ** 4, "1 lm/cm² = 10^4 lx.")
    a("O", "lumen per square foot", "lm/ft²", 1 / FT ** 2, "1 lm/ft² = 1 foot-candle.")
    a("O", "lumen per square inch", "lm/in²", 1 / IN ** 2, "1 lm/in², about 1550 lx.")
    a("O", "phot", "ph", 10 ** 4, "1 phot = 1 lm/cm² = 10^4 lx. CGS unit.")
    a("O", "milliphot", "mph", 10, "1 milliphot = 10 lx.")
    a("O", "nox", "nx", Q(1, 1000), "1 nox = 0.001 lx. Night vision.")
    c.prefixed("lux", "lx", 1, "µ")
    return c


def radioactivity():
    c = Category("Radioactivity", "Decays of atomic nuclei per unit of time. Reference "
                 "unit: becquerel (Bq), the SI unit: one decay per second.")
    a = c.add
    a("MS", "becquerel", "Bq", 1, "SI unit of activity: one decay per second.",
      prefix=True)
    c.prefixed("becquerel", "Bq", 1, "k M G T P")
    a("O", "curie", "Ci", 37 * 10 ** 9, "1 curie = 3.7E10 Bq exactly, about the activity of "
      "1 g of radium-226.", prefix=True)
    for code in "m µ n p k".split():
        pname, exp = PREFIXES[code]
        a("O", pname + "curie", code + "Ci", 37 * 10 ** 9 * Q(10) ** exp, f"1 {code}Ci = "
          f"{pow10_text(exp)} Ci.")
    a("O", "rutherford", "Rd", 10 ** 6, "1 rutherford = 10^6 Bq = 1 MBq.")
    a("MS", "decay per second", "dps", 1, "1 decay (disintegration) per second = 1 Bq.")
    a("O", "decay per minute", "dpm", Q(1, 60), "1 decay per minute = 1/60 Bq.")
    c.alias("dpm", "decay per minute")
    return c


def absorbed_dose():
    c = Category("Absorbed dose", "Energy of ionizing radiation absorbed per unit of mass. "
                 "Reference unit: gray (Gy), the SI unit: 1 Gy = 1 J/kg.")
    a = c.add
    a("MS", "gray", "Gy", 1, "SI unit of absorbed dose: 1 J/kg.", prefix=True)
    c.prefixed("gray", "Gy", 1, "m µ n c k")
    a("O", "rad", "rad", Q(1, 100), "1 rad = 100 erg/g = 0.01 Gy.", prefix=True)
    a("O", "millirad", "mrad", Q(1, 10 ** 5), "1 mrad = 10^-5 Gy.")
    a("O", "kilorad", "krad", 10, "1 krad = 10 Gy.")
    a("MS", "joule per kilogram", "J/kg", 1, "1 J/kg = 1 Gy.")
    a("O", "erg per gram", "erg/g", Q(1, 10 ** 4), "1 erg/g = 10^-4 Gy.")
    return c


def equivalent_dose():
    c = Category("Equivalent dose", "Absorbed dose weighted for the harm done by each kind "
                 "of radiation. Reference unit: sievert (Sv), the SI unit.")
    a = c.add
    a("MS", "sievert", "Sv", 1, "SI unit of equivalent and effective dose. A person "
      "receives about 2 to 3 mSv a year from natural sources.", prefix=True)
    c.prefixed("sievert", "Sv", 1, "m µ n c")
    a("O", "rem", "rem", Q(1, 100), "1 rem (roentgen equivalent man) = 0.01 Sv.",
      prefix=True)
    a("O", "millirem", "mrem", Q(1, 10 ** 5), "1 mrem = 10^-5 Sv.")
    a("O", "microrem", "µrem", Q(1, 10 ** 8), "1 µrem = 10^-8 Sv.")
    a("O", "banana equivalent dose", "BED", Q(1, 10 ** 7), "The dose from eating one "
      "banana, about 0.1 µSv; an informal unit.", prec="D")
    return c


def exposure():
    c = Category("Radiation exposure", "Ionization of air by X-rays or gamma rays: charge "
                 "per unit of mass of air. Reference unit: coulomb per kilogram (C/kg), "
                 "the SI unit.")
    a = c.add
    a("MS", "coulomb per kilogram", "C/kg", 1, "SI unit of exposure.")
    a("MS", "millicoulomb per kilogram", "mC/kg", Q(1, 1000), "1 mC/kg = 0.001 C/kg.")
    a("MS", "microcoulomb per kilogram", "µC/kg", Q(1, 10 ** 6), "1 µC/kg = 10^-6 C/kg.")
    a("O", "roentgen", "R", Q("2.58E-4"), "1 roentgen = 2.58E-4 C/kg exactly.",
      prefix=True)
    a("O", "milliroentgen", "mR", Q("2.58E-7"), "1 mR = 2.58E-7 C/kg.")
    a("O", "microroentgen", "µR", Q("2.58E-10"), "1 µR = 2.58E-10 C/kg.")
    a("O", "kiloroentgen", "kR", Q("0.258"), "1 kR = 0.258 C/kg.")
    return c
