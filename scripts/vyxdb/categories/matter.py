"""Matter and its flow: density, volume and mass flow, viscosity and amount of substance."""

from fractions import Fraction as Q

from ..constants import (
    FT, GRAIN, GREGORIAN_YEAR, IMP_GAL, IN, JULIAN_YEAR, KGF, L, LB, LBF, ML,
    N_AVOGADRO, OZ, SLUG, TROY_OZ, US_FLOZ, US_GAL, YD,
)
from ..model import Category


def density():
    c = Category("Density", "Mass per unit of volume. Reference unit: kilogram per cubic "
                 "metre (kg/m³), the SI unit. Water is about 1000 kg/m³ = 1 g/cm³.")
    a = c.add
    a("MS", "kilogram per cubic metre", "kg/m³", 1, "SI unit of density.")
    a("MS", "gram per cubic centimetre", "g/cm³", 1000, "1 g/cm³ = 1000 kg/m³.")
    a("M", "gram per millilitre", "g/mL", 1000, "1 g/mL = 1 g/cm³ = 1000 kg/m³.")
    a("M", "kilogram per litre", "kg/L", 1000, "1 kg/L = 1000 kg/m³.")
    a("M", "gram per litre", "g/L", 1, "1 g/L = 1 kg/m³.")
    a("M", "milligram per litre", "mg/L", Q(1, 1000), "1 mg/L = 0.001 kg/m³; in water "
      "about 1 ppm by mass.")
    a("M", "microgram per litre", "µg/L", Q(1, 10 ** 6), "1 µg/L = 10^-6 kg/m³.")
    a("M", "milligram per decilitre", "mg/dL", Q(1, 100), "1 mg/dL = 0.01 kg/m³. Blood "
      "values in the US.")
    a("M", "gram per decilitre", "g/dL", 10, "1 g/dL = 10 kg/m³. Haemoglobin.")
    a("MS", "gram per cubic metre", "g/m³", Q(1, 1000), "1 g/m³ = 0.001 kg/m³.")
    a("MS", "milligram per cubic metre", "mg/m³", Q(1, 10 ** 6), "1 mg/m³ = 10^-6 kg/m³. "
      "Air quality.")
    a("MS", "microgram per cubic metre", "µg/m³", Q(1, 10 ** 9), "1 µg/m³ = 10^-9 kg/m³. "
      "Particulate matter in air.")
    a("MS", "kilogram per cubic decimetre", "kg/dm³", 1000, "1 kg/dm³ = 1000 kg/m³.")
    a("MS", "kilogram per cubic centimetre", "kg/cm³", 10 ** 6, "1 kg/cm³ = 10^6 kg/m³.")
    a("MS", "milligram per cubic centimetre", "mg/cm³", 1, "1 mg/cm³ = 1 kg/m³.")
    a("M", "tonne per cubic metre", "t/m³", 1000, "1 t/m³ = 1000 kg/m³.")
    a("O", "pound per cubic foot", "lb/ft³", LB / FT ** 3, "1 lb/ft³, about 16.018 kg/m³.")
    a("O", "pound per cubic inch", "lb/in³", LB / IN ** 3, "1 lb/in³, about 27679.9 kg/m³.")
    a("O", "pound per cubic yard", "lb/yd³", LB / YD ** 3, "1 lb/yd³, about 0.5933 kg/m³.")
    a("O", "pound per gallon (us)", "lb/gal", LB / US_GAL, "1 lb per US gallon, about "
      "119.83 kg/m³.")
    a("O", "pound per gallon (imperial)", "lb/impg", LB / IMP_GAL, "1 lb per imperial "
      "gallon, about 99.776 kg/m³.")
    a("O", "ounce per cubic inch", "oz/in³", OZ / IN ** 3, "1 oz/in³, about 1730 kg/m³.")
    a("O", "ounce per cubic foot", "oz/ft³", OZ / FT ** 3, "1 oz/ft³, about 1.0012 kg/m³.")
    a("O", "ounce per gallon (us)", "oz/gal", OZ / US_GAL, "1 oz per US gallon, about "
      "7.489 kg/m³.")
    a("O", "ounce per gallon (imperial)", "oz/impg", OZ / IMP_GAL, "1 oz per imperial "
      "gallon, about 6.236 kg/m³.")
    a("O", "slug per cubic foot", "slg/ft³", SLUG / FT ** 3, "1 slug/ft³, about "
      "515.38 kg/m³.")
    a("O", "short ton per cubic yard", "ST/yd³", 2000 * LB / YD ** 3, "1 short ton/yd³, "
      "about 1186.55 kg/m³. Bulk materials.")
    a("O", "long ton per cubic yard", "LT/yd³", 2240 * LB / YD ** 3, "1 long ton/yd³, "
      "about 1328.94 kg/m³.")
    a("O", "grain per gallon (us)", "gr/gal", GRAIN / US_GAL, "1 grain per US gallon, "
      "about 17.118 mg/L. Water hardness.")
    a("O", "grain per gallon (imperial)", "gr/impg", GRAIN / IMP_GAL, "1 grain per imperial "
      "gallon = 1 degree Clark of water hardness, about 14.254 mg/L.")
    a("O", "grain per cubic foot", "gr/ft³", GRAIN / FT ** 3, "1 grain/ft³, about "
      "2.2884 g/m³.")
    a("O", "troy ounce per cubic inch", "ozt/in³", TROY_OZ / IN ** 3, "1 troy oz/in³, about "
      "1898.0 kg/m³.")
    a("O", "pound per barrel (oil)", "lb/bbl", LB / (42 * US_GAL), "1 lb per oil barrel, "
      "about 2.853 kg/m³. Drilling muds.")
    return c


def volume_flow():
    c = Category("Volume flow", "Volume passing per unit of time. Reference unit: cubic "
                 "metre per second (m³/s), the SI unit.")
    a = c.add
    a("MS", "cubic metre per second", "m³/s", 1, "SI unit of volume flow.")
    a("M", "cubic metre per minute", "m³/min", Q(1, 60), "1 m³/min = 1/60 m³/s.")
    a("M", "cubic metre per hour", "m³/h", Q(1, 3600), "1 m³/h = 1/3600 m³/s.")
    a("M", "cubic metre per day", "m³/d", Q(1, 86400), "1 m³/d = 1/86400 m³/s.")
    a("M", "litre per second", "L/s", L, "1 L/s = 0.001 m³/s.")
    a("M", "litre per minute", "L/min", L / 60, "1 L/min = 1/60000 m³/s.")
    a("M", "litre per hour", "L/h", L / 3600, "1 L/h = 1/3600000 m³/s.")
    a("M", "litre per day", "L/d", L / 86400, "1 L/d.")
    a("M", "millilitre per second", "mL/s", ML, "1 mL/s = 10^-6 m³/s.")
    a("M", "millilitre per minute", "mL/min", ML / 60, "1 mL/min.")
    a("M", "millilitre per hour", "mL/h", ML / 3600, "1 mL/h. Infusion pumps.")
    a("MS", "cubic centimetre per second", "cm³/s", Q(1, 10 ** 6), "1 cm³/s = 10^-6 m³/s.")
    a("M", "cubic centimetre per minute", "cm³/min", Q(1, 6 * 10 ** 7), "1 cm³/min.")
    a("M", "cubic kilometre per year", "km³/a", Q(10 ** 9) / JULIAN_YEAR, "1 km³ per Julian "
      "year. River discharge.")
    a("M", "million litres per day", "ML/d", Q(1000, 86400), "1 ML/d = 1000 m³ per day.")
    a("O", "cubic foot per second", "cfs", FT ** 3, "1 ft³/s (cusec), about 0.0283168 "
      "m³/s. River flow in the US.")
    a("O", "cubic foot per minute", "cfm", FT ** 3 / 60, "1 ft³/min, about 0.000471947 m³/s. "
      "Fans and ventilation.")
    c.alias("cfm", "cubic foot per minute")
    a("O", "cubic foot per hour", "cfh", FT ** 3 / 3600, "1 ft³/h. Gas flow.")
    a("O", "cubic inch per second", "in³/s", IN ** 3, "1 in³/s = 16.387064 cm³/s.")
    a("O", "cubic inch per minute", "in³/min", IN ** 3 / 60, "1 in³/min.")
    a("O", "cubic yard per second", "yd³/s", YD ** 3, "1 yd³/s.")
    a("O", "cubic yard per minute", "yd³/min", YD ** 3 / 60, "1 yd³/min.")
    a("O", "cubic yard per hour", "yd³/h", YD ** 3 / 3600, "1 yd³/h. Concrete pumps.")
    a("O", "gallon (us) per second", "gal/s", US_GAL, "1 US gal/s = 3.785411784 L/s.")
    a("O", "gallon (us) per minute", "gpm", US_GAL / 60, "1 US gal/min, about 0.0630902 "
      "L/s. Pumps.")
    c.alias("gpm", "gallon (us) per minute")
    a("O", "gallon (us) per hour", "gal/h", US_GAL / 3600, "1 US gal/h.")
    a("O", "gallon (us) per day", "gal/d", US_GAL / 86400, "1 US gal/day.")
    a("O", "gallon (imperial) per second", "igal/s", IMP_GAL, "1 imp gal/s = 4.54609 L/s.")
    a("O", "gallon (imperial) per minute", "igpm", IMP_GAL / 60, "1 imp gal/min, about "
      "0.0757682 L/s.")
    a("O", "gallon (imperial) per hour", "igal/h", IMP_GAL / 3600, "1 imp gal/h.")
    a("O", "gallon (imperial) per day", "igal/d", IMP_GAL / 86400, "1 imp gal/day.")
    a("O", "million gallons (us) per day", "MGD", 10 ** 6 * US_GAL / 86400, "1 MGD = 10^6 "
      "US gal per day, about 0.043813 m³/s. Water works.")
    a("O", "million gallons (imperial) per day", "MIGD", 10 ** 6 * IMP_GAL / 86400,
      "1 MIGD = 10^6 imp gal per day, about 0.052616 m³/s.")
    a("O", "barrel (oil) per day", "bbl/d", 42 * US_GAL / 86400, "1 oil barrel per day, "
      "about 0.00184013 L/s. Oil production.")
    a("O", "barrel (oil) per hour", "bbl/h", 42 * US_GAL / 3600, "1 oil barrel per hour.")
    a("O", "barrel (oil) per minute", "bbl/min", 42 * US_GAL / 60, "1 oil barrel per "
      "minute.")
    a("O", "acre-foot per day", "ac·ft/d", 43560 * FT ** 3 / 86400, "1 acre-foot per day, "
      "about 0.014276 m³/s. Irrigation.")
    a("O", "acre-foot per year", "ac·ft/a", 43560 * FT ** 3 / GREGORIAN_YEAR, "1 acre-foot "
      "per Gregorian year, about 3.9087E-5 m³/s. Water rights.")
    a("O", "fluid ounce (us) per minute", "floz/m", US_FLOZ / 60, "1 US fl oz/min.")
    a("O", "miner's inch", "MI", FT ** 3 / 40, "1 miner's inch = 1/40 ft³/s in most western "
      "US states (1/50 in others, 1/38.4 in Colorado).", prec="W")
    return c


def mass_flow():
    c = Category("Mass flow", "Mass passing per unit of time. Reference unit: kilogram per "
                 "second (kg/s), the SI unit.")
    a = c.add
    a("MS", "kilogram per second", "kg/s", 1, "SI unit of mass flow.")
    a("M", "kilogram per minute", "kg/min", Q(1, 60), "1 kg/min = 1/60 kg/s.")
    a("M", "kilogram per hour", "kg/h", Q(1, 3600), "1 kg/h = 1/3600 kg/s.")
    a("M", "kilogram per day", "kg/d", Q(1, 86400), "1 kg/d = 1/86400 kg/s.")
    a("MS", "gram per second", "g/s", Q(1, 1000), "1 g/s = 0.001 kg/s.")
    a("M", "gram per minute", "g/min", Q(1, 60000), "1 g/min.")
    a("M", "gram per hour", "g/h", Q(1, 3600000), "1 g/h.")
    a("M", "gram per day", "g/d", Q(1, 86400000), "1 g/d.")
    a("MS", "milligram per second", "mg/s", Q(1, 10 ** 6), "1 mg/s = 10^-6 kg/s.")
    a("M", "milligram per minute", "mg/min", Q(1, 6 * 10 ** 7), "1 mg/min.")
    a("M", "milligram per hour", "mg/h", Q(1, 36 * 10 ** 8), "1 mg/h.")
    a("M", "milligram per day", "mg/d", Q(1, 864 * 10 ** 8), "1 mg/d. Doses.")
    a("M", "tonne per second", "t/s", 1000, "1 t/s = 1000 kg/s.")
    a("M", "tonne per minute", "t/min", Q(1000, 60), "1 t/min.")
    a("M", "tonne per hour", "t/h", Q(1000, 3600), "1 t/h = 1/3.6 kg/s. Conveyors, boilers.")
    a("M", "tonne per day", "t/d", Q(1000, 86400), "1 t/d.")
    a("M", "tonne per year", "t/a", 1000 / JULIAN_YEAR, "1 tonne per Julian year "
      "(365.25 days). Emissions and production.", )
    a("O", "pound per second", "lb/s", LB, "1 lb/s = 0.45359237 kg/s.")
    a("O", "pound per minute", "lb/min", LB / 60, "1 lb/min.")
    a("O", "pound per hour", "lb/h", LB / 3600, "1 lb/h, about 0.000125998 kg/s. Steam "
      "flow.")
    a("O", "pound per day", "lb/d", LB / 86400, "1 lb/d.")
    a("O", "ounce per second", "oz/s", OZ, "1 oz/s.")
    a("O", "ounce per minute", "oz/min", OZ / 60, "1 oz/min.")
    a("O", "ounce per hour", "oz/h", OZ / 3600, "1 oz/h.")
    a("O", "short ton per hour", "ST/h", 2000 * LB / 3600, "1 short ton/h.")
    a("O", "short ton per day", "ST/d", 2000 * LB / 86400, "1 short ton/day.")
    a("O", "long ton per hour", "LT/h", 2240 * LB / 3600, "1 long ton/h.")
    a("O", "long ton per day", "LT/d", 2240 * LB / 86400, "1 long ton/day.")
    a("O", "slug per second", "slug/s", SLUG, "1 slug/s, about 14.594 kg/s.")
    a("O", "grain per hour", "gr/h", GRAIN / 3600, "1 grain/h.")
    return c


def dynamic_viscosity():
    c = Category("Dynamic viscosity", "Resistance of a fluid to flow (shear stress per "
                 "shear rate). Reference unit: pascal second (Pa·s), the SI unit. Water "
                 "at 20 °C is about 1 mPa·s = 1 cP.")
    a = c.add
    a("MS", "pascal second", "Pa·s", 1, "SI unit of dynamic viscosity.")
    a("MS", "millipascal second", "mPa·s", Q(1, 1000), "1 mPa·s = 1 cP.")
    a("MS", "micropascal second", "µPa·s", Q(1, 10 ** 6), "1 µPa·s. Gases.")
    a("O", "poise", "P", Q(1, 10), "1 poise = 1 g/(cm·s) = 0.1 Pa·s. CGS unit, after "
      "Jean Poiseuille.", prefix=True)
    a("O", "centipoise", "cP", Q(1, 1000), "1 cP = 0.01 P = 1 mPa·s.")
    a("O", "millipoise", "mP", Q(1, 10 ** 4), "1 mP = 10^-4 Pa·s.")
    a("O", "micropoise", "µP", Q(1, 10 ** 7), "1 µP = 10^-7 Pa·s.")
    a("MS", "newton second per square metre", "N·s/m²", 1, "1 N·s/m² = 1 Pa·s.")
    a("MS", "kilogram per metre second", "kg/m·s", 1, "1 kg/(m·s) = 1 Pa·s.")
    a("O", "dyne second per square centimetre", "dyn·s/c", Q(1, 10), "1 dyn·s/cm² = 1 P.")
    a("O", "pound per foot second", "lb/ft·s", LB / FT, "1 lb/(ft·s), about 1.48816 "
      "Pa·s.")
    a("O", "pound per foot hour", "lb/ft·h", LB / FT / 3600, "1 lb/(ft·h), about "
      "0.000413379 Pa·s.")
    a("O", "pound-force second per square foot", "lbf·s/f", LBF / FT ** 2, "1 lbf·s/ft², "
      "about 47.880 Pa·s.")
    a("O", "reyn", "reyn", LBF / IN ** 2, "1 reyn = 1 lbf·s/in², about 6894.76 Pa·s. "
      "Lubrication.")
    a("O", "slug per foot second", "slug/fs", SLUG / FT, "1 slug/(ft·s) = 1 lbf·s/ft².")
    a("O", "kilogram-force second per square metre", "kgf·s/m", KGF, "1 kgf·s/m² = "
      "9.80665 Pa·s.")
    return c


def kinematic_viscosity():
    c = Category("Kinematic viscosity", "Dynamic viscosity divided by density. Reference "
                 "unit: square metre per second (m²/s), the SI unit. Water at 20 °C is "
                 "about 1 mm²/s = 1 cSt.")
    a = c.add
    a("MS", "square metre per second", "m²/s", 1, "SI unit of kinematic viscosity.")
    a("MS", "square centimetre per second", "cm²/s", Q(1, 10 ** 4), "1 cm²/s = 1 St.")
    a("MS", "square millimetre per second", "mm²/s", Q(1, 10 ** 6), "1 mm²/s = 1 cSt.")
    a("O", "stokes", "St", Q(1, 10 ** 4), "1 stokes = 1 cm²/s = 10^-4 m²/s. CGS unit, "
      "after George Stokes.", prefix=True)
    a("O", "centistokes", "cSt", Q(1, 10 ** 6), "1 cSt = 1 mm²/s. Oils.")
    a("O", "millistokes", "mSt", Q(1, 10 ** 7), "1 mSt = 10^-7 m²/s.")
    a("M", "square metre per hour", "m²/h", Q(1, 3600), "1 m²/h = 1/3600 m²/s.")
    a("O", "square foot per second", "ft²/s", FT ** 2, "1 ft²/s = 0.09290304 m²/s.")
    a("O", "square foot per hour", "ft²/h", FT ** 2 / 3600, "1 ft²/h.")
    a("O", "square inch per second", "in²/s", IN ** 2, "1 in²/s = 6.4516 cm²/s.")
    return c


def amount():
    c = Category("Amount of substance", "Number of elementary entities (atoms, molecules, "
                 "ions) counted in moles. Reference unit: mole (mol), the SI base unit: "
                 "exactly 6.02214076E23 entities (since 2019).")
    a = c.add
    a("MS", "mole", "mol", 1, "SI base unit of amount of substance: 6.02214076E23 "
      "elementary entities exactly.", prefix=True)
    c.prefixed("mole", "mol", 1, "k m µ n p f")
    a("O", "pound-mole", "lb-mol", LB * 1000, "1 lb-mol = 453.59237 mol: the amount whose "
      "mass in pounds equals the molar mass in g/mol.")
    a("O", "ounce-mole", "oz-mol", OZ * 1000, "1 oz-mol = 28.349523125 mol.")
    a("O", "entity", "ent", 1 / N_AVOGADRO, "One atom, molecule or other entity = "
      "1/6.02214076E23 mol exactly.")
    a("O", "standard cubic metre", "Sm³", Q(1000) / Q("22.41396954"), "1 m³ of ideal gas at "
      "0 °C and 101.325 kPa, about 44.615 mol; other reference conditions give other "
      "values.", prec="W")
    a("O", "standard cubic foot", "scf", FT ** 3 * 1000 / Q("23.690"), "1 ft³ of gas at "
      "60 °F and 14.696 psi, about 1.1953 mol; the reference conditions differ.",
      prec="W")
    return c
