"""Time and motion: time, speed, acceleration and frequency."""

from fractions import Fraction as Q

from ..constants import (
    C_LIGHT, FT, G0, GREGORIAN_YEAR, HOUR, IN, JULIAN_YEAR, MI, NMI, PI, YD,
)
from ..model import Category


def time():
    c = Category("Time", "Duration. Reference unit: second (s), the SI base unit. Months "
                 "and years differ; each kind is listed with its length in days.")
    a = c.add
    a("MS", "second", "s", 1, "SI base unit of time: the duration of 9192631770 periods of "
      "the radiation of the caesium-133 ground-state hyperfine transition.", prefix=True)
    c.prefixed("second", "s", 1, "m µ n p")
    a("O", "minute", "min", 60, "1 minute = 60 s.")
    a("O", "hour", "h", HOUR, "1 hour = 60 min = 3600 s.")
    a("O", "day", "d", 86400, "1 day = 24 h = 86400 s.")
    a("O", "week", "wk", 7 * 86400, "1 week = 7 days = 604800 s.")
    a("O", "fortnight", "fn", 14 * 86400, "1 fortnight = 14 days.")
    a("O", "month (gregorian average)", "mo", GREGORIAN_YEAR / 12, "1/12 of the Gregorian "
      "year = 30.436875 days = 2629746 s.")
    a("O", "month (30 days)", "mo 30d", 30 * 86400, "A month of 30 days = 2592000 s, as in "
      "interest calculations.")
    a("O", "month (synodic)", "mo syn", Q("29.530589") * 86400, "Mean synodic (lunar) "
      "month, new moon to new moon = 29.530589 days; single months vary by hours.",
      prec="W")
    a("O", "month (sidereal)", "mo sid", Q("27.321662") * 86400, "Mean sidereal month, the "
      "Moon's orbit relative to the stars = 27.321662 days.", prec="W")
    a("O", "year (gregorian)", "a", GREGORIAN_YEAR, "Mean Gregorian calendar year = "
      "365.2425 days = 31556952 s (97 leap years in 400).")
    a("O", "year (julian)", "a jul", JULIAN_YEAR, "Julian year = 365.25 days = 31557600 s "
      "exactly; the year of astronomy and of the light-year.")
    a("O", "year (common)", "a 365d", 365 * 86400, "Common calendar year = 365 days = "
      "31536000 s.")
    a("O", "year (leap)", "a 366d", 366 * 86400, "Leap year = 366 days = 31622400 s.")
    a("O", "year (tropical)", "a trop", Q("365.24219") * 86400, "Mean tropical year, "
      "equinox to equinox, about 365.24219 days; it shortens by about 0.5 s a century.",
      prec="W")
    a("O", "year (sidereal)", "a sid", Q("365.256363") * 86400, "Sidereal year, the "
      "Earth's orbit relative to the stars, about 365.256363 days.", prec="W")
    a("O", "decade", "dec", 10 * GREGORIAN_YEAR, "1 decade = 10 Gregorian years.")
    a("O", "century", "c", 100 * GREGORIAN_YEAR, "1 century = 100 Gregorian years.")
    a("O", "millennium", "mill", 1000 * GREGORIAN_YEAR, "1 millennium = 1000 Gregorian "
      "years.")
    c.prefixed("second", "s", 1, "f a k M G")
    a("O", "sidereal day", "d sid", Q("86164.0905"), "Sidereal day, one turn of the Earth "
      "relative to the stars = 23 h 56 min 4.0905 s.", prec="W")
    a("O", "shake", "shake", Q(1, 10 ** 8), "1 shake = 10 ns = 10^-8 s. Nuclear physics.")
    a("O", "svedberg", "S", Q(1, 10 ** 13), "1 svedberg = 10^-13 s. Sedimentation "
      "coefficients.")
    a("O", "jiffy", "jiffy", Q(1, 100), "1 jiffy = 0.01 s in computing; also 1/50 or 1/60 s "
      "(the mains cycle), and other values in physics.", prec="W")
    a("O", "atomic unit of time", "au t", Q("2.4188843265857E-17"), "Atomic unit of time = "
      "2.4188843265857E-17 s (CODATA 2018).", prec="-")
    a("O", "planck time", "t_P", Q("5.391247E-44"), "Planck time = 5.391247E-44 s (CODATA "
      "2018, measured).", prec="-")
    a("O", "galactic year", "gal yr", 225 * 10 ** 6 * JULIAN_YEAR, "One turn of the Sun "
      "around the centre of the Milky Way, estimated at 225 to 250 million years.",
      prec="D")

    # foreign and historic
    a("U", "ke", "ke", 864, "1 ke (China) = 1/100 day = 14.4 minutes.")
    a("U", "shichen", "shichen", 7200, "1 shichen (China) = 1/12 day = 2 hours.")
    a("U", "olympiad", "olymp", 4 * JULIAN_YEAR, "1 olympiad = 4 years, the Greek count "
      "between Olympic games.")
    a("U", "lustrum", "lustrum", 5 * JULIAN_YEAR, "1 lustrum = 5 years, the Roman census "
      "period.")
    a("U", "indiction", "ind", 15 * JULIAN_YEAR, "1 indiction = 15 years, a Roman and "
      "medieval tax cycle.")
    return c


def speed():
    c = Category("Speed", "Distance travelled per unit of time. Reference unit: metre per "
                 "second (m/s), the SI unit.")
    a = c.add
    a("MS", "metre per second", "m/s", 1, "SI unit of speed.")
    a("M", "kilometre per hour", "km/h", Q(1000, 3600), "1 km/h = 1000 m / 3600 s = 1/3.6 "
      "m/s exactly.")
    a("O", "mile per hour", "mph", MI / HOUR, "1 mph = 1609.344 m / 3600 s = 0.44704 m/s "
      "exactly.")
    a("O", "knot", "kn", NMI / HOUR, "1 knot = 1 nautical mile per hour = 1852/3600 m/s, "
      "about 0.514444 m/s.")
    a("O", "foot per second", "ft/s", FT, "1 ft/s = 0.3048 m/s exactly.")
    c.alias("kph", "kilometre per hour")
    c.alias("kmh", "kilometre per hour")
    c.alias("mph", "mile per hour")
    a("MS", "kilometre per second", "km/s", 1000, "1 km/s = 1000 m/s.")
    a("MS", "centimetre per second", "cm/s", Q(1, 100), "1 cm/s = 0.01 m/s.")
    a("MS", "millimetre per second", "mm/s", Q(1, 1000), "1 mm/s = 0.001 m/s.")
    a("MS", "micrometre per second", "µm/s", Q(1, 10 ** 6), "1 µm/s = 10^-6 m/s.")
    a("M", "metre per minute", "m/min", Q(1, 60), "1 m/min = 1/60 m/s.")
    a("M", "metre per hour", "m/h", Q(1, 3600), "1 m/h = 1/3600 m/s.")
    a("M", "kilometre per minute", "km/min", Q(1000, 60), "1 km/min = 1000/60 m/s.")
    a("M", "millimetre per hour", "mm/h", Q(1, 3600000), "1 mm/h = 1/3600000 m/s. "
      "Rainfall intensity.")
    a("M", "centimetre per minute", "cm/min", Q(1, 6000), "1 cm/min = 1/6000 m/s.")
    a("M", "millimetre per minute", "mm/min", Q(1, 60000), "1 mm/min = 1/60000 m/s. Feed "
      "rates of machine tools.")
    a("O", "foot per minute", "ft/min", FT / 60, "1 ft/min = 0.00508 m/s exactly.")
    a("O", "foot per hour", "ft/h", FT / HOUR, "1 ft/h = 0.3048/3600 m/s.")
    a("O", "inch per second", "in/s", IN, "1 in/s = 0.0254 m/s exactly.")
    a("O", "inch per minute", "in/min", IN / 60, "1 in/min = 0.0254/60 m/s.")
    a("O", "inch per hour", "in/h", IN / HOUR, "1 in/h = 0.0254/3600 m/s. Rainfall.")
    a("O", "yard per second", "yd/s", YD, "1 yd/s = 0.9144 m/s exactly.")
    a("O", "yard per minute", "yd/min", YD / 60, "1 yd/min = 0.01524 m/s exactly.")
    a("O", "mile per minute", "mi/min", MI / 60, "1 mi/min = 26.8224 m/s exactly.")
    a("O", "mile per second", "mi/s", MI, "1 mi/s = 1609.344 m/s exactly.")
    a("O", "admiralty knot", "kn UK", 6080 * FT / HOUR, "1 Admiralty knot = 6080 ft/h, "
      "about 0.514773 m/s; used in the UK until 1970.")
    a("O", "mach", "Ma", Q("340.294"), "Mach 1 = the speed of sound, here at sea level in "
      "the International Standard Atmosphere (15 °C) = 340.294 m/s; it falls with the "
      "temperature (about 295 m/s at 11 km).", prec="W")
    a("O", "speed of sound in air", "c_air", Q("343.2"), "Speed of sound in dry air "
      "at 20 °C, about 343.2 m/s.", prec="W")
    a("O", "speed of light", "c", C_LIGHT, "Speed of light in vacuum = 299792458 m/s "
      "exactly; it defines the metre since 1983.")
    a("O", "furlong per fortnight", "fur/fn", 660 * FT / (14 * 86400), "1 furlong per "
      "fortnight = 201.168 m / 1209600 s, about 0.000166309 m/s. A joke unit.")
    a("U", "versta per hour", "verst/h", Q("1066.8") / HOUR,
      "1 versta per hour = 1066.8 m/h, about 0.2963 m/s (Russia).")
    return c


def acceleration():
    c = Category("Acceleration", "Change of speed per unit of time. Reference unit: metre "
                 "per second squared (m/s²), the SI unit.")
    a = c.add
    a("MS", "metre per second squared", "m/s²", 1, "SI unit of acceleration.")
    a("O", "standard gravity", "g0", G0, "Standard acceleration of free fall g0 = 9.80665 "
      "m/s² exactly (CGPM 1901); actual gravity ranges from about 9.78 to 9.83 m/s².")
    a("O", "foot per second squared", "ft/s²", FT, "1 ft/s² = 0.3048 m/s² exactly.")
    a("MS", "centimetre per second squared", "cm/s²", Q(1, 100), "1 cm/s² = 0.01 m/s².")
    a("MS", "millimetre per second squared", "mm/s²", Q(1, 1000), "1 mm/s² = 0.001 m/s².")
    a("O", "gal", "Gal", Q(1, 100), "1 gal (galileo) = 1 cm/s² = 0.01 m/s². CGS unit, used "
      "in geodesy.", prefix=True)
    a("O", "milligal", "mGal", Q(1, 10 ** 5), "1 mGal = 10^-5 m/s². Gravity surveys.")
    a("O", "microgal", "µGal", Q(1, 10 ** 8), "1 µGal = 10^-8 m/s².")
    a("O", "inch per second squared", "in/s²", IN, "1 in/s² = 0.0254 m/s² exactly.")
    a("O", "mile per hour per second", "mph/s", MI / HOUR, "1 mph/s = 0.44704 m/s² exactly.")
    a("O", "knot per second", "kn/s", NMI / HOUR, "1 kn/s = 1852/3600 m/s².")
    a("M", "kilometre per hour per second", "km/h/s", Q(1000, 3600), "1 km/h/s = 1/3.6 m/s².")
    a("MS", "kilometre per second squared", "km/s²", 1000, "1 km/s² = 1000 m/s².")
    a("O", "mile per second squared", "mi/s²", MI, "1 mi/s² = 1609.344 m/s² exactly.")
    return c


def frequency():
    c = Category("Frequency", "Number of cycles or events per unit of time, also "
                 "rotational speed. Reference unit: hertz (Hz), the SI unit: 1 Hz = "
                 "1 cycle per second.")
    a = c.add
    a("MS", "hertz", "Hz", 1, "SI unit of frequency: one cycle per second.", prefix=True)
    c.prefixed("hertz", "Hz", 1, "k M G T m")
    a("O", "revolution per minute", "rpm", Q(1, 60), "1 rpm = 1/60 revolution per second "
      "= 1/60 Hz.")
    c.alias("rpm", "revolution per minute")
    a("O", "revolution per second", "rps", 1, "1 revolution per second = 1 Hz.")
    a("O", "revolution per hour", "rph", Q(1, 3600), "1 revolution per hour = 1/3600 Hz.")
    a("O", "cycle per second", "cps", 1, "1 cycle per second = 1 Hz; the older name.")
    a("O", "cycle per minute", "cpm", Q(1, 60), "1 cycle per minute = 1/60 Hz.")
    a("O", "cycle per hour", "cph", Q(1, 3600), "1 cycle per hour = 1/3600 Hz.")
    a("O", "cycle per day", "cpd", Q(1, 86400), "1 cycle per day = 1/86400 Hz.")
    a("O", "beat per minute", "bpm", Q(1, 60), "1 beat per minute = 1/60 Hz. Heart rate "
      "and music tempo.")
    c.alias("bpm", "beat per minute")
    a("O", "frame per second", "fps", 1, "1 frame per second = 1 Hz.")
    a("O", "degree per second", "°/s", Q(1, 360), "1 °/s = 1/360 turn per second.")
    a("O", "degree per minute", "°/min", Q(1, 360 * 60), "1 °/min = 1/21600 Hz.")
    a("MS", "radian per second", "rad/s", 1 / (2 * PI), "Angular velocity: 1 rad/s = "
      "1/(2·pi) turn per second, about 0.159155 Hz.")
    a("O", "radian per minute", "rad/min", 1 / (2 * PI * 60), "1 rad/min = 1/60 rad/s.")
    c.prefixed("hertz", "Hz", 1, "P µ")
    a("O", "fresnel", "fresnel", 10 ** 12, "1 fresnel = 1 THz. Old unit of spectroscopy.")
    a("O", "per day", "1/d", Q(1, 86400), "Once a day = 1/86400 Hz.")
    a("O", "per week", "1/wk", Q(1, 7 * 86400), "Once a week.")
    a("O", "per year (gregorian)", "1/a", 1 / GREGORIAN_YEAR, "Once a Gregorian year "
      "(365.2425 days).")
    return c
