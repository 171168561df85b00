"""Heat: temperature and the quantities of heat and its transfer."""

from fractions import Fraction as Q

from ..constants import BTU_IT, BTU_TH, CAL_IT, CAL_TH, FT, HOUR, HP, IN, LB, LBF
from ..fileformat import TEMPERATURE
from ..model import Category


def temperature():
    c = Category(TEMPERATURE, "How hot or cold something is. The five scales are converted "
                 "by formula, not by factor: °F = °C × 9/5 + 32, K = °C + 273.15, °R "
                 "(Rankine) = (°C + 273.15) × 9/5, °Ré = °C × 4/5. The factor column gives "
                 "the size of one degree; reference unit: kelvin (K).")
    a = c.add
    a("MS", "degree celsius", "°C", 1, "The Celsius scale: 0 °C is 273.15 K; a degree Celsius "
      "is as large as a kelvin. Water freezes near 0 °C and boils near 100 °C.", scale="C")
    a("O", "degree fahrenheit", "°F", Q(5, 9), "°F = °C × 9/5 + 32 exactly; water freezes "
      "at 32 °F and boils at 212 °F. Used in the USA.", scale="F")
    a("MS", "kelvin", "K", 1, "SI base unit of thermodynamic temperature, defined since 2019 "
      "by the Boltzmann constant 1.380649E-23 J/K; 0 K is absolute zero.", scale="K")
    a("O", "degree rankine", "°R", Q(5, 9), "The Rankine scale: absolute, with Fahrenheit "
      "degrees; °R = K × 9/5, so 0 °R is absolute zero and 491.67 °R is 0 °C.", scale="A")
    a("U", "degree réaumur", "°Ré", Q(5, 4), "°Ré = °C × 4/5: water freezes at 0 °Ré and "
      "boils at 80 °Ré. Used in parts of Europe in the 18th and 19th century, in cheese "
      "making until lately.", scale="E")
    return c


def specific_energy():
    c = Category("Specific energy", "Energy per unit of mass: heating values of fuels, "
                 "energy density of batteries, latent heat. Reference unit: joule per "
                 "kilogram (J/kg), the SI unit.")
    a = c.add
    a("MS", "joule per kilogram", "J/kg", 1, "SI unit of specific energy.")
    a("MS", "kilojoule per kilogram", "kJ/kg", 1000, "1 kJ/kg = 1000 J/kg.")
    a("MS", "megajoule per kilogram", "MJ/kg", 10 ** 6, "1 MJ/kg. Heating values of fuels.")
    a("MS", "joule per gram", "J/g", 1000, "1 J/g = 1 kJ/kg.")
    a("MS", "kilojoule per gram", "kJ/g", 10 ** 6, "1 kJ/g = 1 MJ/kg.")
    a("M", "watt-hour per kilogram", "Wh/kg", 3600, "1 Wh/kg = 3600 J/kg. Batteries.")
    a("M", "kilowatt-hour per kilogram", "kWh/kg", 3600000, "1 kWh/kg = 3.6 MJ/kg.")
    a("M", "kilowatt-hour per tonne", "kWh/t", 3600, "1 kWh/t = 3.6 kJ/kg.")
    a("O", "btu per pound", "Btu/lb", BTU_IT / LB, "1 Btu IT/lb = 2326 J/kg exactly.")
    a("O", "btu (thermochemical) per pound", "Btut/lb", BTU_TH / LB, "1 Btu th/lb, about "
      "2324.44 J/kg.")
    a("O", "calorie (international table) per gram", "cal/g", CAL_IT * 1000, "1 cal IT/g = "
      "4186.8 J/kg.")
    a("O", "calorie (thermochemical) per gram", "calth/g", CAL_TH * 1000, "1 cal th/g = "
      "4184 J/kg.")
    a("O", "kilocalorie (international table) per kilogram", "kcal/kg", CAL_IT * 1000,
      "1 kcal IT/kg = 1 cal IT/g = 4186.8 J/kg.")
    a("O", "kilocalorie (thermochemical) per kilogram", "kcth/kg", CAL_TH * 1000,
      "1 kcal th/kg = 4184 J/kg.")
    a("O", "food calorie per gram", "Cal/g", CAL_TH * 10 ** 6, "1 food Calorie (kcal) per "
      "gram = 4.184 MJ/kg, as on food labels.", prec="W")
    a("O", "foot-pound-force per pound", "ftlb/lb", FT * LBF / LB, "1 ft·lbf/lb = "
      "2.98906692 J/kg exactly.")
    a("O", "erg per gram", "erg/g", Q(1, 10 ** 4), "1 erg/g = 10^-4 J/kg. CGS unit.")
    a("O", "therm (ec) per pound", "thm/lb", Q(105506000) / LB, "1 EC therm per pound, "
      "about 232.6 MJ/kg.")
    a("MS", "square metre per second squared", "m²/s²", 1, "1 m²/s² = 1 J/kg.")
    return c


def specific_heat():
    c = Category("Specific heat capacity", "Heat needed to warm a unit of mass by one "
                 "degree. Reference unit: joule per kilogram kelvin (J/(kg·K)), the SI "
                 "unit. A temperature step of 1 K equals one of 1 °C; 1 °F is 5/9 K. "
                 "Water is about 4186 J/(kg·K).")
    a = c.add
    a("MS", "joule per kilogram kelvin", "J/kg·K", 1, "SI unit of specific heat capacity.")
    a("MS", "kilojoule per kilogram kelvin", "kJ/kg·K", 1000, "1 kJ/(kg·K) = 1000 "
      "J/(kg·K).")
    a("MS", "joule per gram kelvin", "J/g·K", 1000, "1 J/(g·K) = 1000 J/(kg·K).")
    a("MS", "joule per kilogram degree celsius", "J/kg·°C", 1, "1 J/(kg·°C) = 1 J/(kg·K).")
    a("MS", "joule per gram degree celsius", "J/g·°C", 1000, "1 J/(g·°C) = 1000 J/(kg·K).")
    a("O", "calorie (international table) per gram degree celsius", "cal/g°C", CAL_IT * 1000,
      "1 cal IT/(g·°C) = 4186.8 J/(kg·K).")
    a("O", "calorie (thermochemical) per gram degree celsius", "calt/gC", CAL_TH * 1000,
      "1 cal th/(g·°C) = 4184 J/(kg·K).")
    a("O", "kilocalorie (international table) per kilogram kelvin", "kcl/kgK", CAL_IT * 1000,
      "1 kcal IT/(kg·K) = 4186.8 J/(kg·K).")
    a("O", "btu per pound degree fahrenheit", "Btu/lbF", BTU_IT / LB / Q(5, 9), "1 Btu "
      "IT/(lb·°F) = 4186.8 J/(kg·K) exactly, the same as 1 cal IT/(g·°C).")
    a("O", "btu (thermochemical) per pound degree fahrenheit", "Btt/lbF", BTU_TH / LB / Q(5, 9),
      "1 Btu th/(lb·°F) = 4184 J/(kg·K).")
    a("O", "btu per pound degree rankine", "Btu/lbR", BTU_IT / LB / Q(5, 9), "1 Btu "
      "IT/(lb·°R) = 4186.8 J/(kg·K).")
    a("M", "kilowatt-hour per kilogram kelvin", "kWh/kgK", 3600000, "1 kWh/(kg·K) = "
      "3.6 MJ/(kg·K).")
    a("O", "foot-pound-force per pound degree rankine", "ftlb/lR", FT * LBF / LB / Q(5, 9),
      "1 ft·lbf/(lb·°R), about 5.380 J/(kg·K).")
    return c


def thermal_conductivity():
    c = Category("Thermal conductivity", "Heat flow through a material per unit of area, "
                 "thickness and temperature difference. Reference unit: watt per metre "
                 "kelvin (W/(m·K)), the SI unit.")
    a = c.add
    a("MS", "watt per metre kelvin", "W/(m·K)", 1, "SI unit of thermal conductivity.")
    a("MS", "watt per centimetre kelvin", "W/cm·K", 100, "1 W/(cm·K) = 100 W/(m·K).")
    a("MS", "kilowatt per metre kelvin", "kW/m·K", 1000, "1 kW/(m·K) = 1000 W/(m·K).")
    a("MS", "milliwatt per metre kelvin", "mW/m·K", Q(1, 1000), "1 mW/(m·K). Insulation.")
    a("MS", "watt per metre degree celsius", "W/m·°C", 1, "1 W/(m·°C) = 1 W/(m·K).")
    a("O", "btu per hour foot degree fahrenheit", "Btu/hft", BTU_IT / HOUR / FT / Q(5, 9),
      "1 Btu IT/(h·ft·°F), about 1.730735 W/(m·K).")
    a("O", "btu inch per hour square foot degree fahrenheit", "Btuin/h", BTU_IT * IN / HOUR
      / FT ** 2 / Q(5, 9), "1 Btu IT·in/(h·ft²·°F), about 0.144228 W/(m·K). Insulation in "
      "the US.")
    a("O", "btu (thermochemical) per hour foot degree fahrenheit", "Btut/hf", BTU_TH / HOUR
      / FT / Q(5, 9), "1 Btu th/(h·ft·°F), about 1.729577 W/(m·K).")
    a("O", "calorie (international table) per second centimetre degree celsius", "cal/scm",
      CAL_IT * 100, "1 cal IT/(s·cm·°C) = 418.68 W/(m·K).")
    a("O", "calorie (thermochemical) per second centimetre degree celsius", "calt/sc",
      CAL_TH * 100, "1 cal th/(s·cm·°C) = 418.4 W/(m·K).")
    a("O", "kilocalorie (international table) per hour metre degree celsius", "kcal/hm",
      CAL_IT * 1000 / HOUR, "1 kcal IT/(h·m·°C) = 1.163 W/(m·K) exactly.")
    return c


def heat_transfer():
    c = Category("Heat transfer coefficient", "Heat flow per unit of area and temperature "
                 "difference, also the U-value of walls and windows. Reference unit: watt "
                 "per square metre kelvin (W/(m²·K)), the SI unit.")
    a = c.add
    a("MS", "watt per square metre kelvin", "W/m²K", 1, "SI unit of the heat transfer "
      "coefficient.")
    a("MS", "watt per square metre degree celsius", "W/m²°C", 1, "1 W/(m²·°C) = "
      "1 W/(m²·K).")
    a("MS", "kilowatt per square metre kelvin", "kW/m²K", 1000, "1 kW/(m²·K).")
    a("MS", "watt per square centimetre kelvin", "W/cm²K", 10 ** 4, "1 W/(cm²·K) = 10^4 "
      "W/(m²·K).")
    a("O", "btu per hour square foot degree fahrenheit", "Btu/hfF", BTU_IT / HOUR / FT ** 2
      / Q(5, 9), "1 Btu IT/(h·ft²·°F), about 5.678263 W/(m²·K). US U-values.")
    a("O", "btu (thermochemical) per hour square foot degree fahrenheit", "Btut/hf",
      BTU_TH / HOUR / FT ** 2 / Q(5, 9), "1 Btu th/(h·ft²·°F), about 5.674466 W/(m²·K).")
    a("O", "btu per second square foot degree fahrenheit", "Btu/sfF", BTU_IT / FT ** 2
      / Q(5, 9), "1 Btu IT/(s·ft²·°F), about 20441.7 W/(m²·K).")
    a("O", "calorie (international table) per second square centimetre degree celsius",
      "cal/scm", CAL_IT * 10 ** 4, "1 cal IT/(s·cm²·°C) = 41868 W/(m²·K).")
    a("O", "kilocalorie (international table) per hour square metre degree celsius",
      "kcal/hm", CAL_IT * 1000 / HOUR, "1 kcal IT/(h·m²·°C) = 1.163 W/(m²·K) exactly.")
    return c


def heat_flux():
    c = Category("Heat flux density", "Power per unit of area: heat flux, irradiance, "
                 "intensity of sunlight. Reference unit: watt per square metre (W/m²), "
                 "the SI unit.")
    a = c.add
    a("MS", "watt per square metre", "W/m²", 1, "SI unit of heat flux density and "
      "irradiance.")
    a("MS", "kilowatt per square metre", "kW/m²", 1000, "1 kW/m² = 1000 W/m².")
    a("MS", "milliwatt per square metre", "mW/m²", Q(1, 1000), "1 mW/m².")
    a("MS", "watt per square centimetre", "W/cm²", 10 ** 4, "1 W/cm² = 10^4 W/m².")
    a("MS", "milliwatt per square centimetre", "mW/cm²", 10, "1 mW/cm² = 10 W/m².")
    a("MS", "microwatt per square centimetre", "µW/cm²", Q(1, 100), "1 µW/cm² = 0.01 W/m².")
    a("O", "watt per square inch", "W/in²", 1 / IN ** 2, "1 W/in² = 1/0.00064516 W/m², "
      "about 1550 W/m².")
    a("O", "watt per square foot", "W/ft²", 1 / FT ** 2, "1 W/ft², about 10.764 W/m². "
      "Lighting and heating loads.")
    a("O", "btu per hour square foot", "Btu/hf²", BTU_IT / HOUR / FT ** 2, "1 Btu IT/(h·ft²),"
      " about 3.154591 W/m².")
    a("O", "btu per second square foot", "Btu/sf²", BTU_IT / FT ** 2, "1 Btu IT/(s·ft²), "
      "about 11356.5 W/m².")
    a("O", "calorie (international table) per second square centimetre", "cal/sc²",
      CAL_IT * 10 ** 4, "1 cal IT/(s·cm²) = 41868 W/m².")
    a("O", "kilocalorie (international table) per hour square metre", "kcl/hm²",
      CAL_IT * 1000 / HOUR, "1 kcal IT/(h·m²) = 1.163 W/m² exactly.")
    a("O", "langley per minute", "ly/min", CAL_TH * 10 ** 4 / 60, "1 langley (1 cal th/cm²) "
      "per minute = 41840/60 W/m², about 697.33 W/m². Solar radiation.")
    a("O", "erg per second square centimetre", "erg/scm", Q(1, 1000), "1 erg/(s·cm²) = "
      "0.001 W/m². CGS unit.")
    a("O", "solar constant", "S0", 1361, "Mean solar irradiance at 1 au above the "
      "atmosphere, about 1361 W/m² (IAU 2015 nominal); it varies by about 0.1 percent "
      "with the solar cycle.", prec="W")
    a("O", "horsepower per square foot", "hp/ft²", HP / FT ** 2, "1 hp/ft², about "
      "8026.6 W/m².")
    return c
