"""Shared constants: exact defining relations, in SI units.

Factors are built from these by exact arithmetic, so a unit defined through
another (the foot through the inch, the slug through the pound-force) inherits
its definition instead of a rounded value.
"""

from fractions import Fraction as Q

# Irrational constants to 40 digits; the nearest double of a factor built
# from them is then as certain as that of a rational one.
PI = Q("3.141592653589793238462643383279502884197")
LN2 = Q("0.6931471805599453094172321214581765680755")
LOG10_2 = Q("0.3010299956639811952137388947244930267682")

IN = Q("0.0254")                 # international inch, 1959
FT = 12 * IN
YD = 3 * FT
MI = 5280 * FT
SFT = Q(1200, 3937)              # US survey foot: 1 m = 39.37 in (1866/1893)
NMI = Q(1852)
C_LIGHT = Q(299792458)
JULIAN_YEAR = Q("365.25") * 86400
GREGORIAN_YEAR = Q("365.2425") * 86400
LY = C_LIGHT * JULIAN_YEAR       # IAU light-year
AU = Q(149597870700)             # IAU 2012
PARSEC = AU * 648000 / PI        # IAU 2015

LB = Q("0.45359237")             # international avoirdupois pound, 1959
OZ = LB / 16
GRAIN = LB / 7000
TROY_OZ = 480 * GRAIN
G0 = Q("9.80665")                # standard acceleration of gravity
LBF = LB * G0
KGF = G0
SLUG = LBF / FT

L = Q(1, 1000)                   # litre (1964)
ML = L / 1000
US_GAL = 231 * IN ** 3
US_FLOZ = US_GAL / 128
US_TBSP = US_FLOZ / 2
US_TSP = US_FLOZ / 6
US_BU = Q("2150.42") * IN ** 3   # Winchester bushel
IMP_GAL = Q("4.54609") * L       # UK Weights and Measures Act 1985
IMP_FLOZ = IMP_GAL / 160

ATM = Q(101325)
TORR = ATM / 760
MMHG = Q("133.322387415")        # conventional: 13.5951 g/cm³ × g0 × 1 mm
MMH2O = G0                       # conventional: 1000 kg/m³ × g0 × 1 mm
PSI = LBF / IN ** 2

CAL_IT = Q("4.1868")
CAL_TH = Q("4.184")
BTU_IT = CAL_IT * Q("453.59237") * Q(5, 9)   # = 1055.05585262 J
BTU_TH = CAL_TH * Q("453.59237") * Q(5, 9)
HOUR = Q(3600)
HP = 550 * FT * LBF              # mechanical horsepower
HP_METRIC = 75 * KGF

E_CHARGE = Q("1.602176634E-19")  # SI 2019, exact
H_PLANCK = Q("6.62607015E-34")
N_AVOGADRO = Q("6.02214076E23")
EV = E_CHARGE
C_CGS = C_LIGHT * 100            # c in cm/s, for the Gaussian units
STAT_OHM = C_LIGHT ** 2 / 10 ** 5   # 1 statohm in ohms (= c²·10^-9 with c in cm/s)
