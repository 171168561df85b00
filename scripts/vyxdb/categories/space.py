"""Space: length, area, volume and angle."""

from fractions import Fraction as Q

from ..constants import (
    AU, C_LIGHT, FT, IMP_FLOZ, IMP_GAL, IN, L, LY, MI, ML, NMI, PARSEC, PI, SFT, US_BU,
    US_FLOZ, US_GAL, US_TBSP, US_TSP, YD,
)
from ..model import Category


def length():
    c = Category("Length", "Distance between two points. Reference unit: metre (m), "
                 "the SI base unit. The inch, foot, yard and mile are the international "
                 "ones of 1959 (1 in = 2.54 cm exactly); the older US survey units are "
                 "listed separately.", synonyms=["Distance"])
    a = c.add
    a("MS", "metre", "m", 1, "SI base unit of length: the length of the path travelled by "
      "light in vacuum in 1/299792458 of a second (since 1983).", prefix=True)
    c.prefixed("metre", "m", 1, "k c m µ n")
    a("O", "inch", "in", IN, "1 international inch = 2.54 cm = 0.0254 m exactly, by the "
      "1959 international yard and pound agreement.")
    a("O", "foot", "ft", FT, "1 international foot = 12 in = 0.3048 m exactly, by the 1959 "
      "agreement.")
    a("O", "yard", "yd", YD, "1 international yard = 3 ft = 0.9144 m exactly, by the 1959 "
      "agreement.")
    a("O", "mile", "mi", MI, "1 international (statute) mile = 5280 ft = 1760 yd = "
      "1609.344 m exactly.")
    a("O", "nautical mile", "NM", NMI, "1 international nautical mile = 1852 m exactly "
      "(1929; adopted by the USA in 1954 and the UK in 1970). Used at sea and in the air.")
    c.prefixed("metre", "m", 1, "d da h M G T P p f a")
    a("M", "micron", "µ", Q(1, 10 ** 6), "Old name of the micrometre: 1 µ = 10^-6 m. "
      "Withdrawn by the CGPM in 1967 but still common in engineering.")
    c.alias("meter", "metre", note="US spelling.")
    c.alias("kilometer", "kilometre", note="US spelling.")
    c.alias("centimeter", "centimetre", note="US spelling.")
    c.alias("millimeter", "millimetre", note="US spelling.")
    a("M", "ångström", "Å", Q(1, 10 ** 10), "1 Å = 10^-10 m = 0.1 nm exactly. Named after "
      "Anders Jonas Ångström; used for atomic distances and wavelengths.")
    c.alias("angstrom", "ångström", note="Spelling without the Swedish letters.")
    a("M", "fermi", "fm", Q(1, 10 ** 15), "Old name of the femtometre, used in nuclear "
      "physics: 1 fermi = 10^-15 m.")
    a("M", "myriametre", "mym", 10 ** 4, "1 myriametre = 10000 m. An early metric unit, "
      "out of use.")
    a("O", "thou", "mil", IN / 1000, "1 thou (mil) = 0.001 in = 25.4 µm exactly. Used for "
      "thicknesses, wire and tolerances.")
    a("O", "microinch", "µin", IN / 10 ** 6, "1 µin = 10^-6 in = 25.4 nm exactly. Used for "
      "surface roughness.")
    a("O", "barleycorn", "bc", IN / 3, "1 barleycorn = 1/3 in. Old English unit, still the "
      "step between UK and US shoe sizes.")
    a("O", "hand", "hh", 4 * IN, "1 hand = 4 in = 0.1016 m exactly. Used for the height of "
      "horses.")
    a("O", "span", "span", 9 * IN, "1 span = 9 in = 0.2286 m. The stretch of an open hand.")
    a("O", "link", "li", FT * Q(66, 100), "1 (Gunter's) link = 1/100 chain = 0.66 ft = "
      "0.201168 m exactly.")
    a("O", "rod", "rd", FT * Q("16.5"), "1 rod (pole, perch) = 16.5 ft = 5.0292 m exactly.")
    a("O", "chain", "ch", 66 * FT, "1 (Gunter's) chain = 66 ft = 4 rods = 20.1168 m exactly. "
      "An acre is 10 square chains.")
    a("O", "furlong", "fur", 660 * FT, "1 furlong = 10 chains = 660 ft = 201.168 m exactly. "
      "Still used in horse racing.")
    a("O", "fathom", "ftm", 6 * FT, "1 fathom = 6 ft = 1.8288 m exactly. Used for the depth "
      "of water.")
    a("O", "league", "lea", 3 * MI, "1 (land) league = 3 mi = 4828.032 m. The league had "
      "many values through history; 3 miles is the usual English one.", prec="W")
    a("O", "nautical league", "nl", 3 * NMI, "1 nautical league = 3 nautical miles = 5556 m.")
    a("O", "cable length", "cbl", NMI / 10, "1 (international) cable = 0.1 nautical mile = "
      "185.2 m.")
    a("O", "us cable length", "cbl US", 720 * FT, "1 US Navy cable = 120 fathoms = 720 ft = "
      "219.456 m.")
    a("O", "imperial cable length", "cbl UK", 608 * FT, "1 British Admiralty cable = 608 ft = "
      "185.3184 m (1/10 of the Admiralty mile).")
    a("O", "admiralty mile", "nmi UK", 6080 * FT, "1 Admiralty (UK) nautical mile = 6080 ft = "
      "1853.184 m. Replaced by the international nautical mile in 1970.")
    a("O", "geographical mile", "geo mi", Q("1855.3248"), "1 geographical mile = one minute "
      "of longitude on the equator, about 1855.3 m; the value depends on the chosen "
      "ellipsoid.", prec="W")
    a("O", "us survey foot", "ft US", SFT, "1 US survey foot = 1200/3937 m, about 0.3048006 m, "
      "from the Mendenhall order of 1893 (1 m = 39.37 in). Used for US land surveys until "
      "it was retired at the end of 2022.")
    a("O", "us survey inch", "in US", SFT / 12, "1 US survey inch = 1/39.37 m = 100/3937 m.")
    a("O", "us survey yard", "yd US", 3 * SFT, "1 US survey yard = 3600/3937 m.")
    a("O", "us survey mile", "mi US", 5280 * SFT, "1 US survey (statute) mile = 5280 US "
      "survey feet = 6336000/3937 m, about 1609.347 m.")
    a("O", "us survey link", "li US", SFT * Q(66, 100), "1 US survey link = 0.66 US survey ft.")
    a("O", "us survey rod", "rd US", SFT * Q("16.5"), "1 US survey rod = 16.5 US survey ft.")
    a("O", "us survey chain", "ch US", 66 * SFT, "1 US survey chain = 66 US survey ft, "
      "about 20.11684 m.")
    a("O", "us survey furlong", "fur US", 660 * SFT, "1 US survey furlong = 660 US survey ft.")
    a("O", "ramsden's chain", "ch eng", 100 * FT, "1 engineer's (Ramsden's) chain = 100 ft "
      "= 30.48 m.")
    a("O", "rope", "rope", 20 * FT, "1 rope = 20 ft = 6.096 m. Old English unit.")
    a("O", "pace", "pace", Q("2.5") * FT, "1 pace = 2.5 ft = 0.762 m; the length of a "
      "step, with other values elsewhere (the Roman pace was a double step).", prec="W")
    a("O", "cubit", "cubit", 18 * IN, "1 (English) cubit = 18 in = 0.4572 m. The "
      "forearm length; ancient cubits differ.", prec="W")
    a("O", "ell", "ell", 45 * IN, "1 English ell = 45 in = 1.143 m; a cloth measure with "
      "many local values.", prec="W")
    a("O", "finger", "finger", IN * Q(7, 8), "1 finger (breadth) = 7/8 in = 22.225 mm; as "
      "a cloth measure it was 4.5 in.", prec="W")
    a("O", "palm", "palm", 3 * IN, "1 palm = 3 in = 76.2 mm.")
    a("O", "nail", "nail", IN * Q(9, 4), "1 nail = 2.25 in = 1/16 yd = 57.15 mm. An old "
      "cloth measure.")
    a("O", "caliber", "cal", IN / 100, "1 caliber = 0.01 in = 0.254 mm; the bore of "
      "guns in hundredths of an inch.")
    a("O", "smoot", "smoot", 67 * IN, "1 smoot = 5 ft 7 in = 1.7018 m: the height of "
      "Oliver Smoot, used since 1958 to measure the Harvard Bridge in Boston.")
    a("O", "french gauge", "Fr", Q(1, 3000), "1 French (Charrière) = 1/3 mm exactly. "
      "Gives the outer diameter of catheters.")
    a("O", "light-year", "ly", LY, "1 light-year = the distance light travels in vacuum in "
      "one Julian year of 365.25 days = 9460730472580800 m exactly (IAU).")
    a("O", "light-second", "ls", C_LIGHT, "1 light-second = 299792458 m exactly.")
    a("O", "light-minute", "lmin", 60 * C_LIGHT, "1 light-minute = 60 light-seconds = "
      "17987547480 m.")
    a("O", "light-hour", "lh", 3600 * C_LIGHT, "1 light-hour = 3600 light-seconds.")
    a("O", "light-day", "ld", 86400 * C_LIGHT, "1 light-day = 86400 light-seconds.")
    a("O", "astronomical unit", "au", AU, "1 au = 149597870700 m exactly, by the IAU "
      "resolution of 2012; about the mean distance from the Earth to the Sun.")
    a("O", "parsec", "pc", PARSEC, "1 parsec = 648000/pi au, about 3.0857E16 m (IAU 2015): "
      "the distance at which 1 au subtends one arcsecond.")
    a("O", "kiloparsec", "kpc", 1000 * PARSEC, "1 kpc = 1000 pc.")
    a("O", "megaparsec", "Mpc", 10 ** 6 * PARSEC, "1 Mpc = 10^6 pc.")
    a("O", "gigaparsec", "Gpc", 10 ** 9 * PARSEC, "1 Gpc = 10^9 pc.")
    a("O", "earth radius", "R_E", 6378137, "Equatorial radius of the Earth = 6378137 m "
      "(WGS 84 and the IAU nominal value); the polar radius is about 21 km less.", prec="W")
    a("O", "lunar distance", "LD", 384399000, "Mean distance from the Earth to the Moon, "
      "about 384399 km; the real distance varies by about 10 percent.", prec="W")
    a("O", "solar radius", "R_sun", 695700000, "Nominal solar radius = 695700 km "
      "(IAU 2015 resolution B3).")
    a("O", "bohr radius", "a0", Q("5.29177210903E-11"), "Bohr radius, the atomic unit of "
      "length = 5.29177210903E-11 m (CODATA 2018, measured).", prec="-")
    a("O", "planck length", "l_P", Q("1.616255E-35"), "Planck length = 1.616255E-35 m "
      "(CODATA 2018, measured).", prec="-")
    a("O", "x unit", "xu", Q("1.0021E-13"), "1 x unit (Siegbahn) is about 1.0021E-13 m; "
      "used for X-ray wavelengths, defined by a crystal lattice, so its value varies "
      "with the reference line.", prec="W")
    a("O", "data mile", "data mi", 6000 * FT, "1 data mile = 6000 ft = 1828.8 m. Used in "
      "radar.")

    # foreign and historic
    a("U", "scandinavian mile", "mil", 10000, "1 mil = 10 km. The Swedish and Norwegian "
      "mile since the metric reform (1889); still used in everyday speech.")
    a("U", "old swedish mile", "mil SE", 36000 * Q("0.2969"), "1 Swedish mile (1855) = "
      "36000 Swedish feet = 10688.4 m.")
    a("U", "swedish foot", "fot", Q("0.2969"), "1 Swedish fot = 0.2969 m (1855 law; "
      "replaced by the metre in 1889).")
    a("U", "swedish inch", "tum", Q("0.2969") / 10, "1 Swedish decimal tum = 1/10 fot = "
      "29.69 mm (1855).")
    a("U", "swedish ell", "aln", 2 * Q("0.2969"), "1 Swedish aln = 2 fot = 0.5938 m.")
    a("U", "swedish fathom", "famn", 6 * Q("0.2969"), "1 Swedish famn = 3 aln = 6 fot = "
      "1.7814 m.")
    a("U", "danish mile", "mil DK", 24000 * Q("0.31385"), "1 Danish mil = 24000 fod = "
      "7532.4 m (from 1835).")
    a("U", "danish foot", "fod", Q("0.31385"), "1 Danish fod = 0.31385 m, the Rhineland "
      "foot (1835).")
    a("U", "danish ell", "alen", 2 * Q("0.31385"), "1 Danish alen = 2 fod = 0.6277 m.")
    a("U", "prussian foot", "Fuß", Q("0.3138535"), "1 Prussian (Rhineland) foot = "
      "0.3138535 m (1816).")
    a("U", "prussian rod", "Rute", 12 * Q("0.3138535"), "1 Prussian Rute = 12 feet = "
      "3.766242 m.")
    a("U", "prussian mile", "Meile", 24000 * Q("0.3138535"), "1 Prussian mile = 2000 Ruten "
      "= 24000 feet = 7532.484 m.")
    a("U", "prussian ell", "Elle", Q("0.66694"), "1 Prussian Elle = 0.66694 m; German ells "
      "differed from town to town.", prec="W")
    a("U", "pied du roi", "pied", Q(144000, 443296), "1 pied du roi (Paris foot) = 12 pouces "
      "= 144 lignes, about 0.3248394 m: the law of 1799 set 1 m = 443.296 lignes.")
    a("U", "pouce", "pouce", Q(12000, 443296), "1 pouce (French inch) = 1/12 pied du roi, "
      "about 27.07 mm.")
    a("U", "ligne", "ligne", Q(1000, 443296), "1 ligne = 1/12 pouce = 1/443.296 m, about "
      "2.2558 mm. Still used for watch movements.")
    a("U", "toise", "toise", Q(864000, 443296), "1 toise (of Paris) = 6 pieds du roi, "
      "about 1.949 m.")
    a("U", "lieue de poste", "lieue", Q(2000 * 864000, 443296), "1 lieue de poste = 2000 "
      "toises, about 3898 m; French leagues had several values.", prec="W")
    a("U", "versta", "versta", 500 * 84 * IN, "1 versta = 500 sazhen = 1066.8 m (Russia).")
    c.alias("verst", "versta")
    a("U", "arshin", "arshin", 28 * IN, "1 arshin = 28 English inches = 0.7112 m, fixed by "
      "the Russian law of 1835; used until 1924.")
    a("U", "vershok", "vershok", 28 * IN / 16, "1 vershok = 1/16 arshin = 1.75 in = "
      "44.45 mm (Russia).")
    a("U", "sazhen", "sazhen", 84 * IN, "1 sazhen = 3 arshin = 7 ft = 2.1336 m (Russia).")
    a("U", "russian mile", "milya", 7 * 500 * 84 * IN, "1 Russian milya = 7 versta = "
      "7467.6 m.")
    a("U", "chi", "chi", Q(1, 3), "1 chi (Chinese foot, shichi) = 1/3 m exactly, since 1929.")
    a("U", "cun", "cun", Q(1, 30), "1 cun (Chinese inch) = 1/10 chi = 1/30 m.")
    a("U", "zhang", "zhang", Q(10, 3), "1 zhang = 10 chi = 10/3 m.")
    a("U", "li", "li", 500, "1 li (Chinese mile) = 1500 chi = 500 m exactly.")
    a("U", "hong kong chek", "chek", Q("0.371475"), "1 chek (Hong Kong foot) = 0.371475 m "
      "exactly (14 5/8 in), by the Hong Kong Weights and Measures Ordinance.")
    a("U", "hong kong tsun", "tsun", Q("0.0371475"), "1 tsun = 1/10 chek = 37.1475 mm.")
    a("U", "shaku", "shaku", Q(10, 33), "1 shaku (Japanese foot) = 10/33 m, about "
      "0.30303 m (1891 law).")
    a("U", "sun", "sun", Q(1, 33), "1 sun (Japanese inch) = 1/10 shaku = 1/33 m.")
    a("U", "ken", "ken", Q(60, 33), "1 ken = 6 shaku = 20/11 m, about 1.818 m; the spacing "
      "of pillars in Japanese houses.")
    a("U", "jo", "jo", Q(100, 33), "1 jo (Japanese) = 10 shaku = 100/33 m.")
    a("U", "cho", "cho", Q(3600, 33), "1 cho (Japanese) = 60 ken = 360 shaku, about "
      "109.09 m.")
    a("U", "ri", "ri", Q(129600, 33), "1 ri (Japanese league) = 36 cho = 12960 shaku, about "
      "3927.27 m.")
    a("U", "wa", "wa", 2, "1 wa (Thai) = 2 m exactly.")
    a("U", "sok", "sok", Q("0.5"), "1 sok (Thai cubit) = 0.5 m.")
    a("U", "sen", "sen", 40, "1 sen (Thai) = 20 wa = 40 m.")
    a("U", "yot", "yot", 16000, "1 yot (Thai) = 400 sen = 16 km.")
    a("U", "vara", "vara", Q("0.835905"), "1 vara of Castile (Burgos) = 0.835905 m; Spanish "
      "and Latin-American varas differed.", prec="W")
    a("U", "texas vara", "vara TX", IN * Q(100, 3), "1 Texas vara = 33 1/3 in, about 0.8467 "
      "m, fixed by Texas law in 1919 for land surveys.")
    a("U", "mexican vara", "vara MX", Q("0.838"), "1 Mexican vara = 0.838 m.")
    a("U", "legua", "legua", Q("5572.7"), "1 legua of Castile is about 5572.7 m "
      "(5000 varas); its value varied.", prec="W")
    a("U", "scots mile", "mi SC", Q("1814.2"), "1 Scots mile is about 1814 m; abolished in "
      "1824.", prec="W")
    a("U", "irish mile", "mi IE", 2240 * YD, "1 Irish mile = 2240 yd = 2048.256 m; "
      "abolished in 1826.")
    a("U", "roman foot", "pes", Q("0.296"), "1 pes (Roman foot) is about 0.296 m; "
      "estimates range from 0.294 to 0.297 m.", prec="D")
    a("U", "roman pace", "passus", 5 * Q("0.296"), "1 passus (Roman double step) = 5 pedes, "
      "about 1.48 m.", prec="D")
    a("U", "roman mile", "m.p.", 5000 * Q("0.296"), "1 mille passus = 1000 paces = 5000 "
      "Roman feet, about 1480 m.", prec="D")
    a("U", "roman stadium", "stad", 625 * Q("0.296"), "1 stadium = 625 Roman feet = "
      "1/8 Roman mile, about 185 m.", prec="D")
    a("U", "roman digit", "digitus", Q("0.296") / 16, "1 digitus = 1/16 Roman foot, about "
      "18.5 mm.", prec="D")
    a("U", "greek stadion", "stadion", Q("184.9"), "1 Attic stadion = 600 Greek feet, about "
      "185 m; other Greek stadia ranged from about 177 to 192 m.", prec="D")
    a("U", "royal cubit", "cub EG", Q("0.5236"), "1 Egyptian royal cubit = 7 palms = "
      "28 digits, about 0.5236 m.", prec="D")
    a("U", "biblical cubit", "ammah", Q("0.4572"), "1 (short) biblical cubit is about 18 in "
      "= 0.4572 m; a long cubit of about 0.52 m is also found.", prec="D")
    a("U", "parasang", "pars", 5550, "1 parasang (Persian) is about 5.5 km, the "
      "distance walked in an hour; estimates differ.", prec="D")
    return c


def area():
    c = Category("Area", "Size of a surface. Reference unit: square metre (m²), the SI "
                 "unit. The acre and the square foot, yard and mile are based on the "
                 "international foot; the US survey acre is listed separately.")
    a = c.add
    a("MS", "square metre", "m²", 1, "SI unit of area: a square with sides of 1 m.")
    a("MS", "square kilometre", "km²", 10 ** 6, "1 km² = 10^6 m² = 100 ha.")
    a("MS", "square centimetre", "cm²", Q(1, 10 ** 4), "1 cm² = 10^-4 m².")
    a("MS", "square millimetre", "mm²", Q(1, 10 ** 6), "1 mm² = 10^-6 m². Used for the "
      "cross-section of wires.")
    a("M", "hectare", "ha", 10 ** 4, "1 ha = 100 a = 10000 m² exactly: a square of "
      "100 m by 100 m.")
    a("M", "are", "a", 100, "1 are = 100 m² exactly: a square of 10 m by 10 m.",
      prefix=True)
    a("M", "decare", "daa", 1000, "1 decare = 10 a = 1000 m². Used in Norway, Greece and "
      "the Balkans (the metric dunam).")
    a("M", "centiare", "ca", 1, "1 centiare = 1/100 are = 1 m².")
    a("MS", "square decimetre", "dm²", Q(1, 100), "1 dm² = 0.01 m².")
    a("MS", "square decametre", "dam²", 100, "1 dam² = 100 m² = 1 are.")
    a("MS", "square hectometre", "hm²", 10 ** 4, "1 hm² = 10000 m² = 1 ha.")
    a("MS", "square micrometre", "µm²", Q(1, 10 ** 12), "1 µm² = 10^-12 m².")
    a("MS", "square nanometre", "nm²", Q(1, 10 ** 18), "1 nm² = 10^-18 m².")
    a("O", "square inch", "in²", IN ** 2, "1 in² = 6.4516 cm² exactly.")
    a("O", "square foot", "ft²", FT ** 2, "1 ft² = 144 in² = 0.09290304 m² exactly.")
    a("O", "square yard", "yd²", YD ** 2, "1 yd² = 9 ft² = 0.83612736 m² exactly.")
    a("O", "square mile", "mi²", MI ** 2, "1 mi² = 640 acres = 2.589988110336 km² exactly.")
    a("O", "acre", "ac", 43560 * FT ** 2, "1 (international) acre = 43560 ft² = 4840 yd² "
      "= 4046.8564224 m² exactly; originally a chain by a furlong.")
    a("O", "rood", "ro", 10890 * FT ** 2, "1 rood = 1/4 acre = 1011.7141056 m².")
    a("O", "square rod", "rd²", Q("16.5") ** 2 * FT ** 2, "1 square rod (perch, pole) = "
      "272.25 ft² = 25.29285264 m².")
    a("O", "square chain", "ch²", 66 ** 2 * FT ** 2, "1 square chain = 4356 ft² = 1/10 acre "
      "= 404.68564224 m².")
    a("O", "square thou", "mil²", (IN / 1000) ** 2, "1 square thou (mil) = 10^-6 in² = "
      "6.4516E-10 m².")
    a("O", "circular mil", "cmil", PI / 4 * (IN / 1000) ** 2, "1 circular mil = the area of "
      "a circle 1 thou across = pi/4 square mil, about 5.067E-10 m². American wire sizes.")
    a("O", "kcmil", "kcmil", PI / 4 * (IN / 1000) ** 2 * 1000, "1 kcmil (MCM) = 1000 "
      "circular mils, about 0.5067 mm². Cross-section of large cables.")
    a("O", "circular inch", "cin", PI / 4 * IN ** 2, "1 circular inch = the area of a circle "
      "of 1 in diameter = pi/4 in², about 5.067 cm².")
    a("O", "square (roofing)", "sq", 100 * FT ** 2, "1 square = 100 ft² = 9.290304 m². "
      "Used for roofing and flooring in North America.")
    a("O", "us survey acre", "ac US", 43560 * SFT ** 2, "1 US survey acre = 43560 US survey "
      "ft², about 4046.8726 m². Used for US land records until 2022.")
    a("O", "us survey square mile", "mi² US", (5280 * SFT) ** 2, "1 US survey square mile = "
      "640 US survey acres, about 2.589998 km².")
    a("O", "section", "section", (5280 * SFT) ** 2, "1 section = 1 US survey square mile = "
      "640 acres, the unit of the US Public Land Survey System.")
    a("O", "township", "twp", 36 * (5280 * SFT) ** 2, "1 township = 36 sections = 36 US "
      "survey square miles, about 93.24 km².")
    a("O", "homestead", "hstd", 160 * 43560 * SFT ** 2, "1 homestead = 160 US survey acres "
      "= 1/4 section (US Homestead Act of 1862).")
    a("O", "barn", "b", Q(1, 10 ** 28), "1 barn = 10^-28 m² = 100 fm². Nuclear cross "
      "sections.", prefix=True)
    a("O", "shed", "shed", Q(1, 10 ** 52), "1 shed = 10^-24 barn = 10^-52 m².")
    a("O", "square light-year", "ly²", LY ** 2, "1 ly² = (9460730472580800 m)².")
    c.alias("sq ft", "square foot")
    c.alias("sq mi", "square mile")

    # foreign and historic
    a("U", "tunnland", "tnl", 56000 * Q("0.2969") ** 2, "1 Swedish tunnland = 56000 square "
      "fot, about 4936.4 m² (1855); the area sown with one barrel of seed.")
    a("U", "kannland", "kannl", 56000 * Q("0.2969") ** 2 / 32, "1 Swedish kannland = 1/32 "
      "tunnland, about 154.3 m².")
    a("U", "tønde land", "td", Q("5516.2"), "1 Danish tønde land = 14000 square alen, about "
      "5516 m².", prec="W")
    a("U", "morgen", "Mg", Q("2553.22"), "1 Prussian Morgen = 180 square Ruten, about "
      "2553 m²; German Morgen ranged from about 2500 to 3600 m².", prec="W")
    a("U", "arpent", "arp", Q("3418.89"), "1 arpent (of Paris, used in Quebec and Louisiana) "
      "= 32400 square pieds du roi, about 3419 m².", prec="W")
    a("U", "desyatina", "desyat", 2400 * (84 * IN) ** 2, "1 desyatina = 2400 square sazhen "
      "= 10925.397504 m² (Russia).")
    a("U", "square sazhen", "sazh²", (84 * IN) ** 2, "1 square sazhen = 49 ft² = "
      "4.55224896 m².")
    a("U", "square versta", "verst²", (500 * 84 * IN) ** 2, "1 square versta = "
      "1.13806224 km².")
    a("U", "mu", "mu", Q(10000, 15), "1 mu (Chinese) = 1/15 ha = 666 2/3 m², the Chinese "
      "land unit since 1929.")
    a("U", "qing", "qing", Q(1000000, 15), "1 qing = 100 mu = 20/3 ha, about 6.667 ha.")
    a("U", "tsubo", "tsubo", Q(400, 121), "1 tsubo = 1 square ken = 400/121 m², about 3.306 "
      "m². Japanese floor areas.")
    a("U", "pyeong", "pyeong", Q(400, 121), "1 pyeong (Korean) = 400/121 m², the same as "
      "the tsubo.")
    a("U", "tatami", "jo", Q("1.62"), "1 tatami mat is about 1.62 m²; regional mats range "
      "from about 1.45 to 1.82 m².", prec="W")
    a("U", "se", "se", 30 * Q(400, 121), "1 se (Japanese) = 30 tsubo, about 99.17 m².")
    a("U", "tan", "tan", 300 * Q(400, 121), "1 tan (Japanese) = 300 tsubo, about 991.7 m².")
    a("U", "cho (area)", "cho", 3000 * Q(400, 121), "1 cho (Japanese area) = 3000 tsubo, "
      "about 0.9917 ha.")
    a("U", "rai", "rai", 1600, "1 rai (Thai) = 1600 m² exactly.")
    a("U", "ngan", "ngan", 400, "1 ngan (Thai) = 1/4 rai = 400 m².")
    a("U", "square wa", "wa²", 4, "1 square wa (Thai) = 4 m².")
    a("U", "dunam", "dunam", 1000, "1 (metric) dunam = 1000 m². The Ottoman dunam was "
      "about 919 m².")
    a("U", "feddan", "feddan", Q("4200.83"), "1 feddan (Egypt) is about 4200.8 m².",
      prec="W")
    a("U", "guntha", "guntha", 1089 * FT ** 2, "1 guntha (India) = 1089 ft² = 1/40 acre = "
      "101.17141056 m².")
    a("U", "cent (india)", "cent", 43560 * FT ** 2 / 100, "1 cent (South India) = 1/100 acre = "
      "435.6 ft².")
    a("U", "bigha", "bigha", Q("1618.7"), "1 bigha (northern India and Nepal) varies "
      "between about 1300 and 6800 m² with the region; 1618.7 m² (0.4 acre) is one common "
      "value.", prec="D")
    a("U", "hide", "hide", 120 * 43560 * FT ** 2, "1 hide (Anglo-Saxon) was the land that "
      "fed a household, often about 120 acres.", prec="W")
    a("U", "virgate", "virgate", 30 * 43560 * FT ** 2, "1 virgate (yardland) = 1/4 hide, "
      "about 30 acres.", prec="W")
    a("U", "jugerum", "jugerum", Q("2523"), "1 jugerum (Roman) = 28800 square Roman feet, "
      "about 2523 m².", prec="D")
    a("U", "fanega", "fanega", Q("6439.56"), "1 fanega (Castile) of land is about 6440 m²; "
      "the value varied by region.", prec="W")
    return c


def volume():
    c = Category("Volume", "Space taken by a body, and capacity of containers. Reference "
                 "unit: cubic metre (m³), the SI unit; 1 litre = 1 dm³ exactly (since "
                 "1964). US liquid, US dry and imperial (UK) measures of the same name "
                 "differ and are kept apart.", synonyms=["Capacity"])
    a = c.add
    a("MS", "cubic metre", "m³", 1, "SI unit of volume: a cube with edges of 1 m = 1000 L.")
    a("M", "litre", "L", L, "1 litre = 1 dm³ = 0.001 m³ exactly (CGPM 1964; from 1901 to "
      "1964 it was the volume of 1 kg of water, 1.000028 dm³).", prefix=True)
    c.prefixed("litre", "L", L, "m c d", cls="M")
    a("MS", "cubic centimetre", "cm³", Q(1, 10 ** 6), "1 cm³ = 1 mL = 10^-6 m³.")
    a("MS", "cubic decimetre", "dm³", L, "1 dm³ = 1 L = 0.001 m³.")
    a("MS", "cubic millimetre", "mm³", Q(1, 10 ** 9), "1 mm³ = 1 µL = 10^-9 m³.")
    a("MS", "cubic kilometre", "km³", 10 ** 9, "1 km³ = 10^9 m³.")
    c.prefixed("litre", "L", L, "µ n da h k M G", cls="M")
    c.alias("liter", "litre", note="US spelling.")
    c.alias("milliliter", "millilitre", note="US spelling.")
    c.alias("cc", "cubic centimetre", note="Common in medicine and for engine sizes.")
    a("M", "stere", "st", 1, "1 stere = 1 m³. A metric unit for stacked firewood.")
    a("O", "lambda", "lambda", ML / 1000, "1 lambda = 1 µL = 10^-9 m³. Old laboratory unit.")

    # US liquid
    a("O", "gallon (us)", "gal", US_GAL, "1 US liquid gallon = 231 in³ = 3.785411784 L "
      "exactly (the Queen Anne wine gallon of 1707).")
    a("O", "quart (us)", "qt", US_GAL / 4, "1 US liquid quart = 1/4 gal = 57.75 in³ = "
      "0.946352946 L exactly.")
    a("O", "pint (us)", "pt", US_GAL / 8, "1 US liquid pint = 1/8 gal = 16 US fl oz = "
      "473.176473 mL exactly.")
    a("O", "cup (us)", "cup", US_GAL / 16, "1 US customary cup = 1/2 US pint = 8 US fl oz "
      "= 236.5882365 mL exactly.")
    a("O", "gill (us)", "gi", US_GAL / 32, "1 US gill = 4 US fl oz = 118.29411825 mL.")
    a("O", "fluid ounce (us)", "fl oz", US_FLOZ, "1 US fluid ounce = 1/128 US gal = "
      "29.5735295625 mL exactly.")
    a("O", "tablespoon (us)", "tbsp", US_TBSP, "1 US tablespoon = 1/2 US fl oz = "
      "14.78676478125 mL exactly.")
    a("O", "teaspoon (us)", "tsp", US_TSP, "1 US teaspoon = 1/6 US fl oz = 4.92892159375 "
      "mL exactly.")
    a("O", "fluid dram (us)", "fl dr", US_FLOZ / 8, "1 US fluid dram = 1/8 US fl oz = "
      "3.6966911953125 mL.")
    a("O", "minim (us)", "min", US_FLOZ / 480, "1 US minim = 1/60 US fluid dram, about "
      "61.6 µL.")
    a("O", "barrel (oil)", "bbl", 42 * US_GAL, "1 petroleum barrel = 42 US gal = "
      "158.987294928 L exactly.")
    a("O", "barrel (us liquid)", "bbl US", Q("31.5") * US_GAL, "1 US liquid barrel = 31.5 "
      "US gal = 119.240471196 L.")
    a("O", "barrel (us beer)", "bbl bee", 31 * US_GAL, "1 US beer barrel = 31 US gal = "
      "117.347765304 L.")
    a("O", "hogshead (us)", "hhd", 63 * US_GAL, "1 US hogshead = 63 US gal = 2 US liquid "
      "barrels = 238.480942392 L.")
    a("O", "cup (us legal)", "cup lgl", 240 * ML, "1 US legal cup = 240 mL exactly, used for "
      "nutrition labelling in the US.")

    # US dry
    a("O", "gallon (us dry)", "gal dry", US_BU / 8, "1 US dry gallon = 1/8 US bushel = "
      "268.8025 in³ = 4.40488377086 L exactly.")
    a("O", "quart (us dry)", "qt dry", US_BU / 32, "1 US dry quart = 1/32 US bushel = "
      "67.2006 in³ = 1.101220942715 L exactly.")
    a("O", "pint (us dry)", "pt dry", US_BU / 64, "1 US dry pint = 1/64 US bushel = "
      "33.6003 in³ = 0.5506104713575 L exactly.")
    a("O", "peck (us)", "pk", US_BU / 4, "1 US peck = 1/4 US bushel = 8.80976754172 L.")
    a("O", "bushel (us)", "bu", US_BU, "1 US (Winchester) bushel = 2150.42 in³ = "
      "35.23907016688 L exactly.")
    a("O", "barrel (us dry)", "bbl dry", 7056 * IN ** 3, "1 US dry barrel = 7056 in³ = "
      "115.627123584 L (US federal standard for fruit and vegetables).")

    # imperial
    a("O", "gallon (imperial)", "imp gal", IMP_GAL, "1 imperial gallon = 4.54609 L exactly "
      "(UK Weights and Measures Act 1985; close to 10 lb of water, the definition of "
      "1824).")
    a("O", "quart (imperial)", "imp qt", IMP_GAL / 4, "1 imperial quart = 1/4 imp gal = "
      "1.1365225 L exactly.")
    a("O", "pint (imperial)", "imp pt", IMP_GAL / 8, "1 imperial pint = 1/8 imp gal = 20 imp "
      "fl oz = 568.26125 mL exactly.")
    a("O", "gill (imperial)", "imp gi", IMP_GAL / 32, "1 imperial gill = 5 imp fl oz = "
      "142.0653125 mL exactly.")
    a("O", "fluid ounce (imperial)", "imp oz", IMP_FLOZ, "1 imperial fluid ounce = 1/160 "
      "imp gal = 28.4130625 mL exactly.")
    a("O", "fluid drachm (imperial)", "imp dr", IMP_FLOZ / 8, "1 imperial fluid drachm = "
      "1/8 imp fl oz = 3.5516328125 mL.")
    a("O", "minim (imperial)", "imp min", IMP_FLOZ / 480, "1 imperial minim = 1/60 fluid "
      "drachm, about 59.19 µL.")
    a("O", "peck (imperial)", "imp pk", 2 * IMP_GAL, "1 imperial peck = 2 imp gal = "
      "9.09218 L.")
    a("O", "bushel (imperial)", "imp bu", 8 * IMP_GAL, "1 imperial bushel = 8 imp gal = "
      "36.36872 L.")
    a("O", "barrel (imperial)", "imp bbl", 36 * IMP_GAL, "1 imperial (beer) barrel = 36 imp "
      "gal = 163.65924 L.")
    a("O", "hogshead (imperial)", "imp hhd", 54 * IMP_GAL, "1 imperial (beer) hogshead = "
      "54 imp gal = 245.48886 L.")
    a("O", "kilderkin", "kil", 18 * IMP_GAL, "1 kilderkin = 18 imp gal = 81.82962 L (beer).")
    a("O", "firkin", "fir", 9 * IMP_GAL, "1 firkin = 9 imp gal = 40.91481 L (beer).")
    a("O", "butt", "butt", 108 * IMP_GAL, "1 butt = 108 imp gal = 2 hogsheads of beer; wine "
      "butts differed.", prec="W")
    a("O", "cup (imperial)", "imp cup", IMP_GAL / 16, "1 imperial cup = 1/2 imp pint = "
      "284.130625 mL.")
    a("O", "quarter (imperial)", "imp qr", 64 * IMP_GAL, "1 imperial quarter = 8 imp bushels "
      "= 290.94976 L (grain).")
    a("O", "chaldron", "chal", 36 * 8 * IMP_GAL, "1 (London) chaldron = 36 imp bushels = "
      "1.30927392 m³ (coal).", prec="W")

    # cubic
    a("O", "cubic inch", "in³", IN ** 3, "1 in³ = 16.387064 cm³ exactly.")
    a("O", "cubic foot", "ft³", FT ** 3, "1 ft³ = 1728 in³ = 28.316846592 L exactly.")
    a("O", "cubic yard", "yd³", YD ** 3, "1 yd³ = 27 ft³ = 0.764554857984 m³ exactly.")
    a("O", "cubic mile", "mi³", MI ** 3, "1 mi³ = 4.168181825440579584 km³ exactly.")
    a("O", "acre-foot", "ac·ft", 43560 * FT ** 3, "1 acre-foot = 43560 ft³ = 1233.48183754752 "
      "m³ exactly (international foot).")
    a("O", "acre-inch", "ac·in", 43560 * FT ** 3 / 12, "1 acre-inch = 1/12 acre-foot = "
      "102.79015312896 m³.")
    a("O", "board foot", "fbm", 144 * IN ** 3, "1 board foot = 144 in³ = 1/12 ft³ = "
      "2.359737216 L. Lumber in North America.")
    a("O", "cord", "cd", 128 * FT ** 3, "1 cord = 128 ft³ (4 ft × 4 ft × 8 ft) = "
      "3.624556363776 m³. Stacked firewood.")
    a("O", "hundred cubic feet", "ccf", 100 * FT ** 3, "1 ccf = 100 ft³ = 2.8316846592 m³. "
      "Water and gas billing in North America.")
    a("O", "teaspoon (metric)", "tsp m", 5 * ML, "1 metric teaspoon = 5 mL exactly.")
    a("O", "tablespoon (metric)", "tbsp m", 15 * ML, "1 metric tablespoon = 15 mL exactly.")
    a("O", "cup (metric)", "cup m", 250 * ML, "1 metric cup = 250 mL exactly (Australia, "
      "Canada, New Zealand, South Africa).")
    a("O", "cubic light-year", "ly³", LY ** 3, "1 ly³, about 8.468E47 m³.")

    # foreign and historic
    a("U", "kanna", "kanna", Q("2.6172") * L, "1 Swedish kanna = 2.6172 L (1855; 1/10 "
      "cubic fot). Replaced by the litre in 1889.")
    a("U", "swedish barrel", "tunna", 56 * Q("2.6172") * L, "1 Swedish tunna (dry) = 56 "
      "kannor, about 146.6 L.", prec="W")
    a("U", "ankare", "ankare", 15 * Q("2.6172") * L, "1 Swedish ankare = 15 kannor, about "
      "39.26 L (wine, spirits).")
    a("U", "vedro", "vedro", Q("12.29941") * L, "1 vedro (Russian bucket) is about 12.3 L; "
      "abolished in 1924.", prec="D")
    a("U", "shtof", "shtof", Q("12.29941") * L / 10, "1 shtof = 1/10 vedro, about 1.23 L "
      "(Russia).", prec="D")
    a("U", "charka", "charka", Q("12.29941") * L / 100, "1 charka = 1/100 vedro, about "
      "123 mL (Russia).", prec="D")
    a("U", "chetvert", "chetv", Q("209.91") * L, "1 chetvert (Russian dry measure) is about "
      "210 L.", prec="D")
    a("U", "sheng", "sheng", L, "1 sheng (Chinese) = 1 L exactly, since 1929.")
    a("U", "dou", "dou", 10 * L, "1 dou (Chinese) = 10 sheng = 10 L.")
    a("U", "sho", "sho", Q(2401, 1331) * L, "1 sho (Japanese) = 2401/1331 L, about 1.8039 L "
      "(1891 law).")
    a("U", "go", "go", Q(2401, 13310) * L, "1 go (Japanese) = 1/10 sho, about 180.39 mL. "
      "Still the measure for rice and sake.")
    a("U", "to", "to", Q(24010, 1331) * L, "1 to (Japanese) = 10 sho, about 18.039 L.")
    a("U", "koku", "koku", Q(240100, 1331) * L, "1 koku = 100 sho, about 180.39 L; the rice "
      "to feed one person for a year.")
    a("U", "thang", "thang", 20 * L, "1 thang (Thai) = 20 L.")
    a("U", "mass (bavarian)", "Maß", Q("1.069") * L, "1 Bavarian Maß = 1.069 L (1811); "
      "today's beer Maß is 1 L.")
    a("U", "amphora", "amph", Q("26.026") * L, "1 Roman amphora (quadrantal) = 1 cubic "
      "Roman foot, about 26 L.", prec="D")
    a("U", "sextarius", "sext", Q("26.026") * L / 48, "1 Roman sextarius = 1/48 amphora, "
      "about 0.54 L.", prec="D")
    a("U", "modius", "modius", Q("26.026") * L / 3, "1 Roman modius (dry) = 16 sextarii, "
      "about 8.7 L.", prec="D")
    a("U", "bath", "bath", 22 * L, "1 bath (biblical liquid measure) is estimated at "
      "about 22 L.", prec="D")
    a("U", "ephah", "ephah", 22 * L, "1 ephah (biblical dry measure) = 1 bath, about "
      "22 L.", prec="D")
    a("U", "hin", "hin", 22 * L / 6, "1 hin (biblical) = 1/6 bath, about 3.7 L.",
      prec="D")
    a("U", "omer", "omer", Q("2.2") * L, "1 omer (biblical) = 1/10 ephah, about 2.2 L.",
      prec="D")
    return c


def angle():
    c = Category("Angle", "Plane angle. Reference unit: radian (rad), the SI unit: the "
                 "angle whose arc equals its radius; a full turn is 2·pi rad = 360°.")
    a = c.add
    a("MS", "radian", "rad", 1, "SI unit of plane angle: the arc length divided by the "
      "radius.", prefix=True)
    a("O", "degree", "°", PI / 180, "1° = 1/360 turn = pi/180 rad, about 0.0174533 rad.")
    a("O", "arcminute", "'", PI / 180 / 60, "1 minute of arc = 1/60°.")
    a("O", "arcsecond", "\"", PI / 180 / 3600, "1 second of arc = 1/3600°.")
    a("O", "gon", "gon", PI / 200, "1 gon (grad, grade) = 1/400 turn = 0.9°. Surveying.")
    a("O", "turn", "tr", 2 * PI, "1 turn (revolution, full circle) = 360° = 2·pi rad.")
    c.prefixed("radian", "rad", 1, "m µ")
    a("O", "milliarcsecond", "mas", PI / 180 / 3600 / 1000, "1 mas = 0.001\". Astrometry.")
    a("O", "microarcsecond", "µas", PI / 180 / 3600 / 10 ** 6, "1 µas = 10^-6\".")
    a("O", "revolution", "rev", 2 * PI, "1 revolution = 1 turn = 360°.")
    a("O", "quadrant", "quad", PI / 2, "1 quadrant (right angle) = 90°.")
    a("O", "right angle", "L", PI / 2, "1 right angle = 90° = pi/2 rad.")
    a("O", "sextant", "sext", PI / 3, "1 sextant = 60° = 1/6 turn.")
    a("O", "octant", "oct", PI / 4, "1 octant = 45° = 1/8 turn.")
    a("O", "sign", "sign", PI / 6, "1 sign (of the zodiac) = 30°.")
    a("O", "hour angle", "h", PI / 12, "1 hour of right ascension = 15°.")
    a("O", "minute of time (angle)", "m", PI / 12 / 60, "1 minute of right ascension = "
      "15'.")
    a("O", "second of time (angle)", "s", PI / 12 / 3600, "1 second of right ascension = "
      "15\".")
    a("O", "compass point", "point", PI / 16, "1 point of the compass = 1/32 turn = "
      "11.25°.")
    a("O", "nato mil", "mil", 2 * PI / 6400, "1 NATO mil = 1/6400 turn, about 0.98 mrad. "
      "Artillery and sights.")
    a("O", "warsaw pact mil", "mil WP", 2 * PI / 6000, "1 Warsaw Pact mil = 1/6000 turn.")
    a("O", "swedish streck", "str", 2 * PI / 6300, "1 streck = 1/6300 turn (Swedish "
      "armed forces).")
    a("O", "binary degree", "brad", 2 * PI / 256, "1 binary degree (brad) = 1/256 turn; "
      "an angle held in one byte.")
    a("O", "centesimal minute", "c", PI / 200 / 100, "1 centesimal minute = 1/100 gon.")
    a("O", "centesimal second", "cc", PI / 200 / 10 ** 4, "1 centesimal second = 1/100 "
      "centesimal minute.")
    a("O", "percent of a turn", "%tr", 2 * PI / 100, "1 % of a full turn = 3.6°.")
    return c
