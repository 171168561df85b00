"""Everyday measures: typography and cooking."""

from fractions import Fraction as Q

from ..constants import IMP_FLOZ, IMP_GAL, IN, ML, US_FLOZ, US_GAL, US_TBSP, US_TSP
from ..model import Category


DIDOT_POINT = Q(1000, 443296) / 6      # 1/6 ligne = 1/72 pouce of Paris


def typography():
    c = Category("Typography", "Sizes of type and page layout. Reference unit: point "
                 "(pt), the desktop publishing (PostScript) point of 1/72 inch = "
                 "about 0.3528 mm. Older points (American, Didot, TeX) are slightly different.")
    a = c.add
    pt = IN / 72
    a("O", "point", "pt", 1, "1 (desktop publishing, PostScript) point = 1/72 in = "
      "0.352777... mm.")
    a("O", "pica", "pc", 12, "1 pica = 12 points = 1/6 in = 4.2333 mm.")
    a("O", "inch", "in", 72, "1 in = 72 points = 25.4 mm.")
    a("MS", "millimetre", "mm", Q(1, 1000) / pt, "1 mm, about 2.8346 points.")
    a("MS", "centimetre", "cm", Q(1, 100) / pt, "1 cm, about 28.346 points.")
    a("O", "pixel (css)", "px", Q(3, 4), "1 CSS pixel = 1/96 in = 0.75 point.")
    a("O", "twip", "twip", Q(1, 20), "1 twip = 1/20 point = 1/1440 in. Word processors "
      "and Windows dialogs.")
    a("O", "tex point", "pt TeX", (IN / Q("72.27")) / pt, "1 TeX (printer's) point = "
      "1/72.27 in, about 0.99626 point.")
    a("O", "big point", "bp", 1, "1 big point (TeX name of the PostScript point) = 1/72 in.")
    a("O", "scaled point", "sp", (IN / Q("72.27")) / pt / 65536, "1 scaled point = 1/65536 "
      "TeX point, TeX's internal unit.")
    a("O", "american point", "pt US", IN * Q("0.013837") / pt, "1 American printer's point "
      "= 0.013837 in = 0.3514598 mm (US Type Founders' Association, 1886).")
    a("O", "american pica", "pc US", 12 * IN * Q("0.013837") / pt, "1 American pica = 12 "
      "American points = 0.166044 in.")
    a("O", "agate", "agate", Q(72, 14), "1 agate = 1/14 in, about 5.14 points. Newspaper "
      "column depth.")
    a("O", "english metric unit", "EMU", Q(1, 12700), "1 EMU = 1/914400 in = 1/360000 cm; "
      "used in Office Open XML files.")
    a("O", "pixel (72 dpi)", "px72", 1, "1 pixel at 72 dots per inch = 1 point.")
    a("O", "dot (300 dpi)", "dot300", Q(72, 300), "1 dot of a 300 dpi printer = 0.24 "
      "point.")
    a("O", "dot (600 dpi)", "dot600", Q(72, 600), "1 dot of a 600 dpi printer = 0.12 "
      "point.")
    a("U", "didot point", "dd", DIDOT_POINT / pt, "1 Didot point = 1/72 French inch "
      "(pouce), about 0.376 mm; used in continental Europe. German DIN 16507 rounded it "
      "to 0.375 mm.")
    a("U", "cicero", "cc", 12 * DIDOT_POINT / pt, "1 cicero = 12 Didot points, about "
      "4.51 mm.")
    a("U", "q (quarter millimetre)", "Q", Q(1, 4000) / pt, "1 Q (kyu) = 0.25 mm, the "
      "Japanese unit for type size.")
    return c


def cooking():
    c = Category("Cooking", "Kitchen volume measures of recipes. Reference unit: "
                 "millilitre (mL). US cups and spoons, imperial and metric ones differ; "
                 "dash, pinch and smidgen are only rough.")
    a = c.add
    a("M", "millilitre", "mL", 1, "1 mL = 1 cm³ = 0.001 L.")
    a("M", "centilitre", "cL", 10, "1 cL = 10 mL.")
    a("M", "decilitre", "dL", 100, "1 dL = 100 mL. Scandinavian recipes.")
    a("M", "litre", "L", 1000, "1 L = 1000 mL.")
    ml = ML
    a("O", "cup (us)", "cup", US_GAL / 16 / ml, "1 US cup = 8 US fl oz = 236.5882365 mL "
      "exactly.")
    a("O", "cup (metric)", "cup m", 250, "1 metric cup = 250 mL (Australia, Canada, New "
      "Zealand, South Africa, UK).")
    a("O", "cup (us legal)", "cup lgl", 240, "1 US legal cup = 240 mL, used on nutrition "
      "labels.")
    a("O", "cup (imperial)", "cup imp", IMP_GAL / 16 / ml, "1 imperial cup = 1/2 imperial "
      "pint = 284.130625 mL.")
    a("O", "cup (canadian)", "cup CA", IMP_FLOZ * 8 / ml, "1 Canadian cup = 8 imperial fl oz "
      "= 227.3045 mL.")
    a("O", "tablespoon (us)", "tbsp", US_TBSP / ml, "1 US tablespoon = 3 US teaspoons = "
      "1/2 US fl oz = 14.78676478125 mL exactly.")
    a("O", "tablespoon (metric)", "tbsp m", 15, "1 metric tablespoon = 15 mL.")
    a("O", "tablespoon (imperial)", "tbsp UK", IMP_FLOZ * Q(5, 8) / ml, "1 imperial "
      "tablespoon = 5/8 imperial fl oz, about 17.76 mL; older British spoons varied.",
      prec="W")
    a("O", "teaspoon (us)", "tsp", US_TSP / ml, "1 US teaspoon = 1/6 US fl oz = "
      "4.92892159375 mL exactly.")
    a("O", "teaspoon (metric)", "tsp m", 5, "1 metric teaspoon = 5 mL.")
    a("O", "teaspoon (imperial)", "tsp UK", IMP_FLOZ * Q(5, 24) / ml, "1 imperial teaspoon "
      "= 1/3 imperial tablespoon, about 5.92 mL.", prec="W")
    a("O", "dessertspoon (metric)", "dsp m", 10, "1 metric dessertspoon = 10 mL.")
    a("O", "dessertspoon (imperial)", "dsp UK", IMP_FLOZ * Q(5, 12) / ml, "1 imperial "
      "dessertspoon = 2 imperial teaspoons, about 11.84 mL.", prec="W")
    a("O", "fluid ounce (us)", "fl oz", US_FLOZ / ml, "1 US fl oz = 29.5735295625 mL "
      "exactly.")
    a("O", "fluid ounce (imperial)", "imp oz", IMP_FLOZ / ml, "1 imperial fl oz = "
      "28.4130625 mL exactly.")
    a("O", "gill (us)", "gi", US_GAL / 32 / ml, "1 US gill = 4 US fl oz = 1/2 US cup.")
    a("O", "gill (imperial)", "imp gi", IMP_GAL / 32 / ml, "1 imperial gill = 5 imperial "
      "fl oz = 142.0653125 mL.")
    a("O", "pint (us)", "pt", US_GAL / 8 / ml, "1 US pint = 2 US cups = 473.176473 mL.")
    a("O", "pint (imperial)", "imp pt", IMP_GAL / 8 / ml, "1 imperial pint = 20 imperial "
      "fl oz = 568.26125 mL.")
    a("O", "quart (us)", "qt", US_GAL / 4 / ml, "1 US quart = 4 US cups = 946.352946 mL.")
    a("O", "quart (imperial)", "imp qt", IMP_GAL / 4 / ml, "1 imperial quart = "
      "1136.5225 mL.")
    a("O", "gallon (us)", "gal", US_GAL / ml, "1 US gallon = 3785.411784 mL.")
    a("O", "gallon (imperial)", "imp gal", IMP_GAL / ml, "1 imperial gallon = 4546.09 mL.")
    a("O", "jigger", "jigger", US_FLOZ * Q(3, 2) / ml, "1 jigger = 1.5 US fl oz, about "
      "44.36 mL. Bars.")
    a("O", "pony", "pony", US_FLOZ / ml, "1 pony = 1 US fl oz, about 29.57 mL.")
    a("O", "shot", "shot", US_FLOZ * Q(3, 2) / ml, "1 shot is usually 1.5 US fl oz in the "
      "US; 25 or 35 mL in the UK, 20 to 40 mL elsewhere.", prec="W")
    a("O", "wineglass", "wgf", US_FLOZ * 2 / ml, "1 wineglass = 2 US fl oz in old US "
      "recipes; a glass of wine today is 125 to 175 mL.", prec="W")
    a("O", "dash", "dash", US_TSP / 8 / ml, "1 dash is about 1/8 US teaspoon (0.6 mL); "
      "recipes differ.", prec="D")
    a("O", "pinch", "pinch", US_TSP / 16 / ml, "1 pinch is about 1/16 US teaspoon (0.3 mL); "
      "as much as fits between finger and thumb.", prec="D")
    a("O", "smidgen", "smdg", US_TSP / 32 / ml, "1 smidgen is about 1/32 US teaspoon "
      "(0.15 mL).", prec="D")
    a("O", "drop", "gtt", Q(1, 20), "1 drop is about 0.05 mL (20 drops to a millilitre); "
      "real drops vary with the liquid and the dropper.", prec="D")
    a("O", "coffeespoon", "csp", Q("2.5"), "1 coffeespoon is about 2.5 mL (half a "
      "teaspoon).", prec="D")
    a("O", "stick of butter (volume)", "stick", US_GAL / 32 / ml, "1 US stick of butter = "
      "1/2 US cup = 8 tablespoons (about 113 g).")
    a("O", "wine bottle", "btl", 750, "1 standard wine bottle = 750 mL.")
    a("O", "magnum", "magnum", 1500, "1 magnum = 2 wine bottles = 1.5 L.")
    c.alias("deciliter", "decilitre", note="US spelling.")
    c.alias("milliliter", "millilitre", note="US spelling.")

    # foreign
    a("U", "matsked", "msk", 15, "1 matsked (Swedish tablespoon) = 15 mL.")
    a("U", "tesked", "tsk", 5, "1 tesked (Swedish teaspoon) = 5 mL.")
    a("U", "kryddmått", "krm", 1, "1 kryddmått (Swedish spice measure) = 1 mL.")
    a("U", "esslöffel", "EL", 15, "1 Esslöffel (German tablespoon) = 15 mL.")
    a("U", "teelöffel", "TL", 5, "1 Teelöffel (German teaspoon) = 5 mL.")
    a("U", "messerspitze", "Msp", Q("0.5"), "1 Messerspitze (German: a knife tip) is about "
      "0.5 mL.", prec="D")
    a("U", "cuillère à soupe", "c. à s.", 15, "1 cuillère à soupe (French tablespoon) = "
      "15 mL.")
    a("U", "cuillère à café", "c. à c.", 5, "1 cuillère à café (French teaspoon) = 5 mL.")
    a("U", "tablespoon (australian)", "tbsp AU", 20, "1 Australian tablespoon = 20 mL = "
      "4 teaspoons.")
    a("U", "cup (japanese)", "cup JP", 200, "1 Japanese cup = 200 mL.")
    a("U", "go (rice)", "go", Q(2401, 13310) * 1000, "1 go (Japanese rice cup) = 1/10 sho, "
      "about 180.39 mL.")
    a("U", "stakan", "stakan", 200, "1 stakan (Russian faceted glass) = 200 mL to the rim; "
      "250 mL is also used.", prec="W")
    return c
