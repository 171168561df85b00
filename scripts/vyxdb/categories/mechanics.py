"""Mechanics: mass, force, pressure, energy, power and torque."""

from fractions import Fraction as Q

from ..constants import (
    ATM, BTU_IT, BTU_TH, CAL_IT, CAL_TH, EV, FT, GRAIN, HOUR, HP, HP_METRIC, IN, KGF,
    LB, LBF, MMH2O, MMHG, OZ, PSI, SLUG, TORR, TROY_OZ,
)
from ..model import Category


def mass():
    c = Category("Mass", "Amount of matter, what a scale weighs. Reference unit: kilogram "
                 "(kg), the SI base unit. Avoirdupois units are the international ones of "
                 "1959 (1 lb = 0.45359237 kg exactly); troy and apothecaries' units share "
                 "the grain.", synonyms=["Weight"])
    a = c.add
    a("MS", "kilogram", "kg", 1, "SI base unit of mass, defined since 2019 by fixing the "
      "Planck constant at 6.62607015E-34 J·s; before that, the mass of the international "
      "prototype kept near Paris.")
    a("MS", "gram", "g", Q(1, 1000), "1 g = 0.001 kg. The unit that takes the prefixes.",
      prefix=True)
    c.prefixed("gram", "g", Q(1, 1000), "m µ n")
    a("M", "tonne", "t", 1000, "1 tonne (metric ton) = 1000 kg.", prefix=True)
    c.alias("metric ton", "tonne")
    a("O", "pound", "lb", LB, "1 international avoirdupois pound = 0.45359237 kg exactly, by "
      "the 1959 agreement.")
    a("O", "ounce", "oz", OZ, "1 avoirdupois ounce = 1/16 lb = 28.349523125 g exactly.")
    a("O", "stone", "st", 14 * LB, "1 stone = 14 lb = 6.35029318 kg. Body weight in the UK "
      "and Ireland.")
    a("O", "grain", "gr", GRAIN, "1 grain = 1/7000 lb = 64.79891 mg exactly; the same in the "
      "avoirdupois, troy and apothecaries' systems.")
    a("O", "dram", "dr", OZ / 16, "1 avoirdupois dram = 1/16 oz = 1.7718451953125 g "
      "exactly.")
    a("O", "short ton", "ton US", 2000 * LB, "1 short ton (US ton) = 2000 lb = 907.18474 kg "
      "exactly.")
    a("O", "long ton", "ton UK", 2240 * LB, "1 long ton (imperial ton) = 2240 lb = "
      "1016.0469088 kg exactly.")
    a("O", "short hundredweight", "cwt US", 100 * LB, "1 short (US) hundredweight = 100 lb = "
      "45.359237 kg.")
    a("O", "long hundredweight", "cwt UK", 112 * LB, "1 long (imperial) hundredweight = "
      "112 lb = 8 stone = 50.80234544 kg.")
    a("O", "quarter", "qr", 28 * LB, "1 (imperial) quarter = 28 lb = 1/4 long hundredweight "
      "= 12.70058636 kg.")
    a("O", "troy ounce", "oz t", TROY_OZ, "1 troy ounce = 480 grains = 31.1034768 g exactly. "
      "Precious metals are priced in it.")
    a("O", "troy pound", "lb t", 5760 * GRAIN, "1 troy pound = 12 troy oz = 5760 grains = "
      "373.2417216 g exactly.")
    a("O", "pennyweight", "dwt", 24 * GRAIN, "1 pennyweight = 24 grains = 1/20 troy oz = "
      "1.55517384 g exactly.")
    a("O", "scruple", "s ap", 20 * GRAIN, "1 scruple (apothecaries') = 20 grains = "
      "1.2959782 g exactly.")
    a("O", "apothecaries' dram", "dr ap", 60 * GRAIN, "1 apothecaries' dram = 3 scruples = "
      "60 grains = 3.8879346 g exactly.")
    a("O", "apothecaries' ounce", "oz ap", TROY_OZ, "1 apothecaries' ounce = 8 drams = "
      "480 grains, the same as the troy ounce.")
    a("O", "apothecaries' pound", "lb ap", 5760 * GRAIN, "1 apothecaries' pound = 12 "
      "apothecaries' ounces, the same as the troy pound.")
    a("O", "slug", "slug", SLUG, "1 slug = the mass that 1 lbf accelerates at 1 ft/s² = "
      "g0 lb/ft, about 14.5939 kg.")
    a("O", "blob", "blob", 12 * SLUG, "1 blob (slinch) = the mass that 1 lbf accelerates at "
      "1 in/s² = 12 slug, about 175.127 kg.")
    a("O", "kip (mass)", "kip", 1000 * LB, "1 kip = 1000 lb = 453.59237 kg.")
    a("O", "assay ton (short)", "AT", Q(2000 * 7000, 480) / 10 ** 6, "1 short assay ton = "
      "175/6 g, about 29.167 g: 1 mg in an assay ton is 1 troy ounce in a short ton.")
    a("O", "assay ton (long)", "AT UK", Q(2240 * 7000, 480) / 10 ** 6, "1 long assay ton = "
      "98/3 g, about 32.667 g: 1 mg in it is 1 troy ounce in a long ton.")
    c.prefixed("gram", "g", Q(1, 1000), "p d c da h")
    c.prefixed("gram", "g", Q(1, 1000), "M G")
    c.prefixed("tonne", "t", 1000, "k M G", cls="M", ref="t")
    a("M", "quintal", "q", 100, "1 (metric) quintal = 100 kg. Agriculture in France, Spain, "
      "Italy and Latin America.")
    a("M", "carat", "ct", Q(1, 5000), "1 metric carat = 200 mg exactly (1907). Gemstones.")
    a("M", "point (carat)", "pt", Q(1, 500000), "1 point = 1/100 carat = 2 mg.")
    a("O", "dalton", "Da", Q("1.66053906660E-27"), "1 dalton (unified atomic mass unit) = "
      "1/12 of the mass of a carbon-12 atom = 1.66053906660E-27 kg (CODATA 2018, "
      "measured).", prec="-")
    c.alias("atomic mass unit", "dalton", abbr="u")
    a("O", "electron mass", "m_e", Q("9.1093837015E-31"), "Rest mass of the electron = "
      "9.1093837015E-31 kg (CODATA 2018, measured); the atomic unit of mass.", prec="-")
    a("O", "proton mass", "m_p", Q("1.67262192369E-27"), "Rest mass of the proton = "
      "1.67262192369E-27 kg (CODATA 2018, measured).", prec="-")
    a("O", "neutron mass", "m_n", Q("1.67492749804E-27"), "Rest mass of the neutron = "
      "1.67492749804E-27 kg (CODATA 2018, measured).", prec="-")
    a("O", "planck mass", "m_P", Q("2.176434E-8"), "Planck mass = 2.176434E-8 kg (CODATA "
      "2018, measured).", prec="-")
    a("O", "earth mass", "M_E", Q("5.9722E24"), "Mass of the Earth, about 5.9722E24 kg; "
      "known only through G.", prec="W")
    a("O", "solar mass", "M_sun", Q("1.9884E30"), "Mass of the Sun, about 1.9884E30 kg; "
      "known only through G.", prec="W")

    # foreign and historic
    a("U", "skålpund", "skålp", Q("0.425076"), "1 Swedish skålpund (victualievikt) = "
      "425.076 g (1855); replaced by the kilogram in 1889.")
    a("U", "swedish lod", "lod", Q("0.425076") / 32, "1 Swedish lod = 1/32 skålpund = "
      "13.283625 g.")
    a("U", "lispund", "lispund", 20 * Q("0.425076"), "1 Swedish lispund = 20 skålpund = "
      "8.50152 kg.")
    a("U", "skeppund", "skpd", 400 * Q("0.425076"), "1 Swedish skeppund (victualievikt) "
      "= 20 lispund = 170.0304 kg.")
    a("U", "funt", "funt", Q("0.40951718"), "1 Russian funt = 409.51718 g exactly (1899 law); "
      "abolished in 1924.")
    a("U", "pud", "pud", 40 * Q("0.40951718"), "1 pud = 40 funt = 16.3806872 kg (Russia).")
    a("U", "berkovets", "berk", 400 * Q("0.40951718"), "1 berkovets = 10 pud = 163.806872 "
      "kg (Russia).")
    a("U", "zolotnik", "zolot", Q("0.40951718") / 96, "1 zolotnik = 1/96 funt, about "
      "4.2658 g (Russia).")
    a("U", "dolya", "dolya", Q("0.40951718") / 96 / 96, "1 dolya = 1/96 zolotnik, about "
      "44.435 mg (Russia).")
    a("U", "russian lot", "lot RU", 3 * Q("0.40951718") / 96, "1 Russian lot = 3 zolotnik, "
      "about 12.797 g.")
    a("U", "jin", "jin", Q("0.5"), "1 jin (Chinese catty, shijin) = 500 g exactly, since "
      "1929.")
    a("U", "liang", "liang", Q("0.05"), "1 liang (Chinese tael) = 1/10 jin = 50 g "
      "(since 1959; before that 1/16 jin).")
    a("U", "qian", "qian", Q("0.005"), "1 qian (Chinese mace) = 1/10 liang = 5 g.")
    a("U", "dan (chinese picul)", "dan", 50, "1 dan (Chinese picul) = 100 jin = 50 kg.")
    a("U", "hong kong catty", "catty", Q("0.60478982"), "1 catty (Hong Kong) = 1 1/3 lb = "
      "604.78982 g exactly, by the Hong Kong Weights and Measures Ordinance.")
    a("U", "hong kong tael", "tael", Q("0.60478982") / 16, "1 tael (Hong Kong) = 1/16 catty "
      "= 37.79936375 g. Gold is traded in taels.")
    a("U", "picul", "picul", 100 * Q("0.60478982"), "1 picul (Hong Kong) = 100 catties = "
      "60.478982 kg.")
    a("U", "taiwan catty", "cattyTW", Q("0.6"), "1 Taiwanese catty = 600 g.")
    a("U", "taiwan tael", "tael TW", Q("0.0375"), "1 Taiwanese tael = 1/16 catty = 37.5 g.")
    a("U", "kan", "kan", Q("3.75"), "1 kan (kanme, Japan) = 1000 monme = 3.75 kg exactly "
      "(1891).")
    a("U", "monme", "monme", Q("0.00375"), "1 monme (Japan) = 3.75 g; still the unit for "
      "pearls.")
    a("U", "kin", "kin", Q("0.6"), "1 kin (Japanese catty) = 160 monme = 600 g.")
    a("U", "geun", "geun", Q("0.6"), "1 geun (Korean catty) = 600 g (meat); 375 g for "
      "vegetables.", prec="W")
    a("U", "don", "don", Q("0.00375"), "1 don (Korea) = 3.75 g; gold is sold by the don.")
    a("U", "tola", "tola", 180 * GRAIN, "1 tola = 180 grains = 11.6638038 g exactly (India, "
      "1833); gold is still sold by the tola in South Asia.")
    a("U", "seer", "seer", 80 * 180 * GRAIN, "1 seer (India) = 80 tola = 933.104304 g.")
    a("U", "maund", "maund", 40 * 80 * 180 * GRAIN, "1 maund (Indian, British era) = 40 "
      "seer = 37.32417216 kg; local maunds differed.")
    a("U", "baht (mass)", "baht", Q("0.015244"), "1 baht (Thai gold weight) = 15.244 g for "
      "gold bars; 15.16 g for ornaments.", prec="W")
    a("U", "zollpfund", "Pfd", Q("0.5"), "1 Zollpfund (German customs pound) = 500 g (1854); "
      "Pfund still means 500 g in German shops.")
    a("U", "zentner", "Ztr", 50, "1 Zentner = 100 Pfund = 50 kg (Germany); 100 kg in "
      "Austria and Switzerland.", prec="W")
    a("U", "dutch ons", "ons", Q("0.1"), "1 ons (Netherlands) = 100 g.")
    a("U", "dutch pond", "pond", Q("0.5"), "1 pond (Netherlands) = 500 g.")
    a("U", "danish pund", "pund", Q("0.5"), "1 Danish pund = 500 g (1839).")
    a("U", "livre de paris", "livre", Q(9216, Q("18827.15")), "1 livre (poids de marc) = "
      "9216 grains of Paris, about 489.5 g: the law of 1799 set 1 kg = 18827.15 grains.")
    a("U", "french ounce", "once", Q(9216, Q("18827.15")) / 16, "1 once = 1/16 livre de "
      "Paris, about 30.59 g.")
    a("U", "french gros", "gros", Q(9216, Q("18827.15")) / 128, "1 gros = 1/8 once, about "
      "3.824 g.")
    a("U", "french grain", "grain F", Q(9216, Q("18827.15")) / 9216, "1 grain (poids de "
      "marc) = 1/72 gros, about 53.11 mg.")
    a("U", "livre usuelle", "livre u", Q("0.5"), "1 livre usuelle = 500 g (France, "
      "1812-1839).")
    a("U", "libra (castile)", "lb ES", Q("0.460093"), "1 libra of Castile is about 460.1 g.",
      prec="W")
    a("U", "arroba", "@", 25 * Q("0.460093"), "1 arroba (Castile) = 25 libras, about "
      "11.5 kg; the Portuguese arroba is about 14.7 kg.", prec="W")
    a("U", "roman pound", "libra", Q("0.3275"), "1 libra (Roman pound) is about 327.5 g; "
      "estimates range from about 322 to 329 g.", prec="D")
    a("U", "roman ounce", "uncia", Q("0.3275") / 12, "1 uncia = 1/12 libra, about 27.3 g.",
      prec="D")
    a("U", "mina", "mina", Q("0.431"), "1 Attic mina is about 431 g; other Greek and Near "
      "Eastern minas differed.", prec="D")
    a("U", "talent", "talent", 60 * Q("0.431"), "1 Attic talent = 60 minas, about 26 kg.",
      prec="D")
    a("U", "shekel", "shekel", Q("0.0114"), "1 shekel (biblical) is estimated at about "
      "11.4 g.", prec="D")
    return c


def force():
    c = Category("Force", "What changes the motion of a mass. Reference unit: newton (N), "
                 "the SI unit: 1 N = 1 kg·m/s². Gravitational units (kilogram-force, "
                 "pound-force) use the standard gravity 9.80665 m/s².")
    a = c.add
    a("MS", "newton", "N", 1, "SI unit of force: 1 N accelerates 1 kg at 1 m/s².",
      prefix=True)
    c.prefixed("newton", "N", 1, "k M m µ")
    a("O", "kilogram-force", "kgf", KGF, "1 kgf = the weight of 1 kg under standard gravity "
      "= 9.80665 N exactly.")
    a("O", "pound-force", "lbf", LBF, "1 lbf = the weight of 1 lb under standard gravity = "
      "0.45359237 × 9.80665 N = 4.4482216152605 N exactly.")
    c.alias("kgf", "kilogram-force")
    c.alias("lbf", "pound-force")
    a("O", "kilopond", "kp", KGF, "1 kilopond = 1 kgf = 9.80665 N. Common in Germany and "
      "Scandinavia before the SI.")
    a("O", "gram-force", "gf", KGF / 1000, "1 gf = 0.00980665 N exactly.")
    a("O", "tonne-force", "tf", 1000 * KGF, "1 tonne-force = 1000 kgf = 9806.65 N.")
    a("O", "dyne", "dyn", Q(1, 10 ** 5), "1 dyne = 1 g·cm/s² = 10^-5 N. CGS unit.",
      prefix=True)
    a("O", "ounce-force", "ozf", LBF / 16, "1 ozf = 1/16 lbf, about 0.278 N.")
    a("O", "poundal", "pdl", LB * FT, "1 poundal = 1 lb·ft/s² = 0.138254954376 N exactly.")
    a("O", "kip", "kip", 1000 * LBF, "1 kip (kilopound-force) = 1000 lbf = 4448.2216152605 "
      "N. Structural engineering.")
    a("O", "short ton-force", "tonf US", 2000 * LBF, "1 short ton-force = 2000 lbf, about "
      "8896.4 N.")
    a("O", "long ton-force", "tonf UK", 2240 * LBF, "1 long ton-force = 2240 lbf, about "
      "9964.0 N.")
    c.prefixed("newton", "N", 1, "G da c n")
    a("M", "sthène", "sn", 1000, "1 sthène = 1 kN. Unit of the French metre-tonne-second "
      "system (1919-1961).")
    a("O", "kilodyne", "kdyn", Q(1, 100), "1 kdyn = 0.01 N.")
    a("O", "millidyne", "mdyn", Q(1, 10 ** 8), "1 mdyn = 10^-8 N.")
    a("O", "atomic unit of force", "au F", Q("8.2387234983E-8"), "Atomic unit of force = "
      "8.2387234983E-8 N (CODATA 2018).", prec="-")
    return c


def pressure():
    c = Category("Pressure", "Force per unit of area, also stress. Reference unit: pascal "
                 "(Pa), the SI unit: 1 Pa = 1 N/m². The torr (1/760 atm) and the "
                 "conventional millimetre of mercury differ by about 1 part in 7 million.")
    a = c.add
    a("MS", "pascal", "Pa", 1, "SI unit of pressure: 1 N/m².", prefix=True)
    c.prefixed("pascal", "Pa", 1, "h k M G")
    a("M", "bar", "bar", 10 ** 5, "1 bar = 100000 Pa exactly, close to the air pressure "
      "at sea level.", prefix=True)
    a("M", "millibar", "mbar", 100, "1 mbar = 100 Pa = 1 hPa. Weather maps.")
    a("O", "standard atmosphere", "atm", ATM, "1 atm = 101325 Pa exactly (CGPM 1954).")
    c.alias("atm", "standard atmosphere")
    a("O", "pound-force per square inch", "psi", PSI, "1 psi = 1 lbf/in² = 4.4482216152605 N "
      "/ 0.00064516 m², about 6894.757 Pa.")
    c.alias("psi", "pound-force per square inch")
    a("O", "millimetre of mercury", "mmHg", MMHG, "1 conventional mmHg = 13.5951 g/cm³ × "
      "9.80665 m/s² × 1 mm = 133.322387415 Pa exactly. Blood pressure.")
    c.alias("mmhg", "millimetre of mercury")
    a("O", "torr", "Torr", TORR, "1 torr = 1/760 atm = 101325/760 Pa, about 133.3224 Pa. "
      "Vacuum technique.")
    a("O", "inch of mercury", "inHg", MMHG * Q("25.4"), "1 conventional inHg = 25.4 mmHg = "
      "3386.388640341 Pa exactly. US weather reports and altimeters.")
    a("O", "technical atmosphere", "at", KGF * 10 ** 4, "1 at = 1 kgf/cm² = 98066.5 Pa "
      "exactly.")
    a("O", "kilogram-force per square centimetre", "kgf/cm²", KGF * 10 ** 4, "1 kgf/cm² = "
      "98066.5 Pa exactly = 1 technical atmosphere.")
    a("O", "kilogram-force per square metre", "kgf/m²", KGF, "1 kgf/m² = 9.80665 Pa.")
    a("O", "kilogram-force per square millimetre", "kgf/mm²", KGF * 10 ** 6, "1 kgf/mm² = "
      "9.80665 MPa.")
    a("O", "millimetre of water", "mmH2O", MMH2O, "1 conventional mmH2O = 1000 kg/m³ × "
      "9.80665 m/s² × 1 mm = 9.80665 Pa exactly.")
    a("O", "centimetre of water", "cmH2O", 10 * MMH2O, "1 cmH2O = 98.0665 Pa. Ventilators.")
    a("O", "metre of water", "mH2O", 1000 * MMH2O, "1 mH2O = 9806.65 Pa.")
    a("O", "inch of water", "inH2O", MMH2O * Q("25.4"), "1 inH2O = 249.08891 Pa "
      "(conventional).")
    a("O", "foot of water", "ftH2O", MMH2O * Q("304.8"), "1 ftH2O = 2989.06692 Pa "
      "(conventional).")
    a("O", "centimetre of mercury", "cmHg", 10 * MMHG, "1 cmHg = 1333.22387415 Pa.")
    a("O", "millitorr", "mTorr", TORR / 1000, "1 mTorr = 1/760000 atm, about 0.1333 Pa.")
    a("O", "micron of mercury", "µmHg", MMHG / 1000, "1 micron (µmHg) = 0.001 mmHg, about "
      "0.1333 Pa. Vacuum gauges in the US.")
    a("O", "pound-force per square foot", "psf", LBF / FT ** 2, "1 lbf/ft² = 1/144 psi, "
      "about 47.88 Pa. Loads on buildings.")
    a("O", "kip per square inch", "ksi", 1000 * PSI, "1 ksi = 1000 psi, about 6.895 MPa. "
      "Strength of materials.")
    a("O", "poundal per square foot", "pdl/ft²", LB * FT / FT ** 2, "1 pdl/ft² = "
      "0.138254954376 N / 0.09290304 m², about 1.488 Pa.")
    a("O", "short ton-force per square foot", "ST/ft²", 2000 * LBF / FT ** 2,
      "1 short tonf/ft² = 2000 psf, about 95.76 kPa.")
    a("O", "long ton-force per square inch", "LT/in²", 2240 * PSI, "1 long tonf/in² = "
      "2240 psi, about 15.44 MPa.")
    a("O", "dyne per square centimetre", "Ba", Q(1, 10), "1 dyn/cm² = 1 barye = 1 µbar = "
      "0.1 Pa. CGS unit.")
    c.prefixed("pascal", "Pa", 1, "m da")
    c.prefixed("bar", "bar", 10 ** 5, "k µ", cls="M")
    a("MS", "newton per square metre", "N/m²", 1, "1 N/m² = 1 Pa.")
    a("MS", "newton per square millimetre", "N/mm²", 10 ** 6, "1 N/mm² = 1 MPa.")
    a("MS", "kilonewton per square metre", "kN/m²", 1000, "1 kN/m² = 1 kPa.")
    a("M", "pièze", "pz", 1000, "1 pièze = 1 sthène/m² = 1 kPa. French metre-tonne-second "
      "system.")
    return c


def energy():
    c = Category("Energy", "Energy, work and quantity of heat. Reference unit: joule (J), "
                 "the SI unit: 1 J = 1 N·m = 1 W·s. The calorie and the British thermal "
                 "unit come in several definitions that are kept apart: the international "
                 "table ones (1 cal = 4.1868 J) and the thermochemical ones (1 cal = "
                 "4.184 J).", synonyms=["Work"])
    a = c.add
    a("MS", "joule", "J", 1, "SI unit of energy: the work done by 1 N over 1 m.",
      prefix=True)
    c.prefixed("joule", "J", 1, "k M G")
    a("M", "kilowatt-hour", "kWh", 3600 * 1000, "1 kWh = 1000 W × 3600 s = 3.6 MJ exactly. "
      "Electricity bills.")
    c.alias("kwh", "kilowatt-hour")
    a("M", "watt-hour", "Wh", 3600, "1 Wh = 3600 J exactly.", prefix=True)
    a("O", "calorie (international table)", "cal IT", CAL_IT, "1 international table "
      "calorie = 4.1868 J exactly (steam table conference, London 1956).", prefix=True)
    a("O", "calorie (thermochemical)", "cal th", CAL_TH, "1 thermochemical calorie = 4.184 J "
      "exactly. Chemistry and food.", prefix=True)
    a("O", "kilocalorie (international table)", "kcal IT", 1000 * CAL_IT, "1 kcal IT = "
      "4186.8 J exactly.")
    a("O", "kilocalorie (thermochemical)", "kcal th", 1000 * CAL_TH, "1 kcal th = 4184 J "
      "exactly.")
    a("O", "food calorie", "Cal", 1000 * CAL_TH, "1 food Calorie (large calorie) = 1 kcal; "
      "the food labels of the EU and the US count 1 kcal = 4.184 kJ. Older tables used "
      "the international table kilocalorie (4.1868 kJ).", prec="W")
    a("O", "british thermal unit (international table)", "Btu IT", BTU_IT, "1 Btu IT = "
      "1 cal IT/g × 1 lb × 5/9 = 1055.05585262 J exactly.")
    c.alias("btu", "british thermal unit (international table)")
    a("O", "british thermal unit (thermochemical)", "Btu th", BTU_TH, "1 Btu th = 1 cal th/g "
      "× 1 lb × 5/9, about 1054.350 J.")
    a("O", "british thermal unit (iso)", "Btu ISO", Q("1055.06"), "1 Btu ISO = 1055.06 J, "
      "the rounded value of ISO 31-4.")
    a("O", "british thermal unit (59 degrees)", "Btu 59F", Q("1054.804"), "1 Btu at 59 °F "
      "= 1054.804 J; the base of the US therm.", prec="W")
    a("O", "british thermal unit (mean)", "Btu mn", Q("1055.87"), "1 mean Btu (average "
      "over 32-212 °F) = 1055.87 J.", prec="W")
    a("O", "million btu", "MMBtu", 10 ** 6 * BTU_IT, "1 MMBtu = 10^6 Btu IT = 1055.05585262 "
      "MJ. Natural gas trade.")
    a("O", "therm (ec)", "thm EC", 105506000, "1 EC therm = 100000 Btu ISO = 105506000 J "
      "(EU directive 80/181/EEC).")
    a("O", "therm (us)", "thm US", 105480400, "1 US therm = 100000 Btu at 59 °F = "
      "105480400 J.")
    a("O", "quad", "quad", 10 ** 15 * BTU_IT, "1 quad = 10^15 Btu IT, about 1.055 EJ. "
      "National energy budgets.")
    a("O", "electronvolt", "eV", EV, "1 eV = the energy gained by an electron across 1 V = "
      "1.602176634E-19 J exactly (since 2019).", prefix=True)
    a("O", "kiloelectronvolt", "keV", 1000 * EV, "1 keV = 1000 eV.")
    a("O", "megaelectronvolt", "MeV", 10 ** 6 * EV, "1 MeV = 10^6 eV.")
    a("O", "gigaelectronvolt", "GeV", 10 ** 9 * EV, "1 GeV = 10^9 eV.")
    a("O", "teraelectronvolt", "TeV", 10 ** 12 * EV, "1 TeV = 10^12 eV.")
    a("O", "erg", "erg", Q(1, 10 ** 7), "1 erg = 1 dyn·cm = 10^-7 J. CGS unit.", prefix=True)
    a("O", "foot-pound-force", "ft·lbf", FT * LBF, "1 ft·lbf = 0.3048 m × 4.4482216152605 N "
      "= 1.3558179483314004 J exactly.")
    c.alias("foot-pound", "foot-pound-force")
    a("O", "inch-pound-force", "in·lbf", IN * LBF, "1 in·lbf = 1/12 ft·lbf, about 0.113 J.")
    a("O", "foot-poundal", "ft·pdl", FT * LB * FT, "1 ft·pdl = 0.0421401100938048 J "
      "exactly.")
    a("O", "kilogram-force metre", "kgf·m", KGF, "1 kgf·m = 9.80665 J exactly.")
    a("O", "horsepower-hour", "hp·h", HP * HOUR, "1 hp·h = 550 ft·lbf/s × 3600 s, about "
      "2.6845 MJ.")
    a("O", "metric horsepower-hour", "PS·h", HP_METRIC * HOUR, "1 metric hp·h = 735.49875 W "
      "× 3600 s = 2647795.5 J.")
    a("O", "litre-atmosphere", "L·atm", ATM / 1000, "1 L·atm = 101.325 J exactly.")
    a("O", "ton of tnt", "tTNT", 4184 * 10 ** 6, "1 ton of TNT = 10^9 cal th = 4.184 GJ by "
      "convention. Explosions.")
    a("O", "kiloton of tnt", "ktTNT", 4184 * 10 ** 9, "1 kiloton of TNT = 4.184 TJ.")
    a("O", "megaton of tnt", "MtTNT", 4184 * 10 ** 12, "1 megaton of TNT = 4.184 PJ.")
    a("O", "tonne of oil equivalent", "toe", Q("41.868") * 10 ** 9, "1 toe = 10^10 cal IT = "
      "41.868 GJ by the convention of the IEA and OECD; real oils differ.", prec="W")
    a("O", "barrel of oil equivalent", "boe", Q("5.8") * 10 ** 6 * BTU_IT, "1 boe = 5.8 "
      "million Btu IT, about 6.12 GJ (US convention); others use 5.7 to 6.1 GJ.", prec="W")
    a("O", "tonne of coal equivalent", "tce", Q("29.3076") * 10 ** 9, "1 tce = 7 Gcal IT = "
      "29.3076 GJ by convention.", prec="W")
    a("O", "cubic foot of natural gas", "cf gas", 1037 * BTU_IT, "1 ft³ of natural gas gives "
      "about 1037 Btu (US average); the real value depends on the gas.", prec="W")
    a("O", "gigacalorie (international table)", "Gcal", 10 ** 9 * CAL_IT, "1 Gcal = "
      "4.1868 GJ. District heating in Eastern Europe.")
    a("O", "megacalorie (international table)", "Mcal", 10 ** 6 * CAL_IT, "1 Mcal = "
      "4.1868 MJ.")
    a("O", "15-degree calorie", "cal15", Q("4.1858"), "The calorie measured with water "
      "warmed from 14.5 to 15.5 °C, about 4.1858 J (NIST); 4.1855 J is also cited.",
      prec="W")
    a("O", "20-degree calorie", "cal20", Q("4.1819"), "The calorie at 20 °C, about "
      "4.1819 J.", prec="W")
    a("O", "mean calorie", "cal mn", Q("4.19002"), "1/100 of the heat to warm 1 g of "
      "water from 0 to 100 °C, about 4.19002 J.", prec="W")
    a("O", "thermie", "th", Q("4.1855") * 10 ** 6, "1 thermie = 1 Mcal (15 °C), about "
      "4.1855 MJ. Old French unit.", prec="W")
    a("O", "hartree", "Eh", Q("4.3597447222071E-18"), "1 hartree, the atomic unit of energy "
      "= 4.3597447222071E-18 J (CODATA 2018), about 27.211 eV.", prec="-")
    a("O", "rydberg", "Ry", Q("4.3597447222071E-18") / 2, "1 rydberg = 1/2 hartree, about "
      "13.606 eV.", prec="-")
    a("O", "planck energy", "E_P", Q("1.956081E9"), "Planck energy, about 1.956081E9 J "
      "(CODATA 2018).", prec="-")
    c.prefixed("joule", "J", 1, "T P E m µ n")
    c.prefixed("watt-hour", "Wh", 3600, "M G T m", cls="M")
    a("MS", "watt-second", "Ws", 1, "1 W·s = 1 J.")
    a("M", "kilowatt-day", "kWd", 1000 * 86400, "1 kWd = 86.4 MJ. Nuclear fuel burn-up.")
    return c


def power():
    c = Category("Power", "Energy per unit of time. Reference unit: watt (W), the SI unit: "
                 "1 W = 1 J/s. Horsepowers differ: mechanical (550 ft·lbf/s), metric "
                 "(75 kgf·m/s), electric (746 W) and boiler.")
    a = c.add
    a("MS", "watt", "W", 1, "SI unit of power: 1 J/s.", prefix=True)
    c.prefixed("watt", "W", 1, "k M G m")
    a("O", "horsepower (mechanical)", "hp", HP, "1 mechanical (imperial) horsepower = 550 "
      "ft·lbf/s = 745.69987158227022 W exactly.")
    a("O", "horsepower (metric)", "PS", HP_METRIC, "1 metric horsepower (PS, ch, cv, pk, hk) "
      "= 75 kgf·m/s = 735.49875 W exactly.")
    a("O", "horsepower (electric)", "hp(E)", 746, "1 electric horsepower = 746 W exactly.")
    a("O", "horsepower (boiler)", "hp(S)", 33475 * BTU_IT / HOUR, "1 boiler horsepower = "
      "33475 Btu IT/h, about 9810.55 W: evaporating 34.5 lb of water an hour at 212 °F. "
      "Tables give values from 9809.5 to 9811 W.", prec="W")
    a("O", "btu per hour", "Btu/h", BTU_IT / HOUR, "1 Btu IT/h = 1055.05585262/3600 W, about "
      "0.29307 W. Heating and air conditioning.")
    a("O", "btu per minute", "Btu/min", BTU_IT / 60, "1 Btu IT/min, about 17.584 W.")
    a("O", "btu per second", "Btu/s", BTU_IT, "1 Btu IT/s = 1055.05585262 W.")
    a("O", "ton of refrigeration", "TR", 12000 * BTU_IT / HOUR, "1 ton of refrigeration = "
      "12000 Btu IT/h, about 3516.85 W: melting a short ton of ice in 24 hours.")
    a("O", "foot-pound-force per second", "ftlbf/s", FT * LBF, "1 ft·lbf/s = "
      "1.3558179483314004 W.")
    a("O", "foot-pound-force per minute", "ftlbf/m", FT * LBF / 60, "1 ft·lbf/min = "
      "1/60 ft·lbf/s.")
    a("O", "calorie (international table) per second", "cal/s", CAL_IT, "1 cal IT/s = "
      "4.1868 W.")
    a("O", "calorie (thermochemical) per second", "calth/s", CAL_TH, "1 cal th/s = 4.184 W.")
    a("O", "kilocalorie (international table) per hour", "kcal/h", 1000 * CAL_IT / HOUR,
      "1 kcal IT/h = 1.163 W exactly.")
    a("O", "kilocalorie (thermochemical) per hour", "kcalt/h", 1000 * CAL_TH / HOUR,
      "1 kcal th/h = 4184/3600 W, about 1.1622 W.")
    a("O", "erg per second", "erg/s", Q(1, 10 ** 7), "1 erg/s = 10^-7 W. CGS unit.")
    a("MS", "joule per second", "J/s", 1, "1 J/s = 1 W.")
    a("M", "joule per hour", "J/h", Q(1, 3600), "1 J/h = 1/3600 W.")
    a("M", "kilojoule per hour", "kJ/h", Q(1000, 3600), "1 kJ/h = 1/3.6 W.")
    a("O", "kilogram-force metre per second", "kgf·m/s", KGF, "1 kgf·m/s = 9.80665 W.")
    a("O", "poncelet", "p", 100 * KGF, "1 poncelet = 100 kgf·m/s = 980.665 W. Old French "
      "unit.")
    a("O", "solar luminosity", "L_sun", Q("3.828E26"), "Nominal solar luminosity = "
      "3.828E26 W (IAU 2015 resolution B3).")
    c.prefixed("watt", "W", 1, "T P µ n")
    a("O", "thousand btu per hour", "MBH", 1000 * BTU_IT / HOUR, "1 MBH = 1000 Btu IT/h, "
      "about 293.07 W.")
    return c


def torque():
    c = Category("Torque", "Turning force, force times lever arm. Reference unit: newton "
                 "metre (N·m), the SI unit.")
    a = c.add
    a("MS", "newton metre", "N·m", 1, "SI unit of torque: 1 N at a lever arm of 1 m.")
    c.prefixed("{}newton metre", "{}N·m", 1, "k M m µ", ref="N·m")
    a("MS", "newton centimetre", "N·cm", Q(1, 100), "1 N·cm = 0.01 N·m.")
    a("MS", "newton millimetre", "N·mm", Q(1, 1000), "1 N·mm = 0.001 N·m.")
    a("O", "pound-force foot", "lbf·ft", LBF * FT, "1 lbf·ft = 1.3558179483314004 N·m "
      "exactly.")
    c.alias("pound-foot", "pound-force foot")
    a("O", "pound-force inch", "lbf·in", LBF * IN, "1 lbf·in = 1/12 lbf·ft, about "
      "0.112985 N·m.")
    c.alias("inch-pound", "pound-force inch")
    a("O", "ounce-force inch", "ozf·in", LBF / 16 * IN, "1 ozf·in, about 7.0616 mN·m. "
      "Small motors.")
    a("O", "ounce-force foot", "ozf·ft", LBF / 16 * FT, "1 ozf·ft.")
    a("O", "kip foot", "kip·ft", 1000 * LBF * FT, "1 kip·ft = 1000 lbf·ft.")
    a("O", "kip inch", "kip·in", 1000 * LBF * IN, "1 kip·in = 1000 lbf·in.")
    a("O", "poundal foot", "pdl·ft", LB * FT * FT, "1 pdl·ft = 0.0421401100938048 N·m.")
    a("O", "kilogram-force metre", "kgf·m", KGF, "1 kgf·m = 9.80665 N·m exactly.")
    a("O", "kilogram-force centimetre", "kgf·cm", KGF / 100, "1 kgf·cm = 0.0980665 N·m. "
      "Servo motors.")
    a("O", "gram-force centimetre", "gf·cm", KGF / 10 ** 5, "1 gf·cm = 9.80665E-5 N·m.")
    a("O", "tonne-force metre", "tf·m", 1000 * KGF, "1 tf·m = 9806.65 N·m.")
    a("O", "dyne centimetre", "dyn·cm", Q(1, 10 ** 7), "1 dyn·cm = 10^-7 N·m. CGS unit.")
    a("O", "kilopond metre", "kp·m", KGF, "1 kp·m = 1 kgf·m = 9.80665 N·m.")
    return c
