"""Where the data files live and the limits of the program's loader.

The generator writes within these limits and the check holds the files to them.
"""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA_DIR = ROOT / "resources" / "data"
UNIT_FILE = "file1.dat"
CATEGORY_FILE = "file2.dat"
VERSION = "Vyx unit database 2026.12"

ENCODING = "cp1252"
EOL = "\r\n"
MAX_UNIT_LINES = 1501        # table indexes 0..1500
MAX_CATEGORY_LINES = 51      # table indexes 0..50
UNUSED_INDEX = 1000          # the loader turns this line into "Unused unit"
PLACEHOLDER_LINE = "unused unit|||1|-----"
MIN_UNITS = 1200
MIN_CATEGORIES = 45
MAX_LINE = 32766
MAX_ABBREVIATION = 7
TEMPERATURE = "Temperature"
SCALE_LETTERS = "CFKAE"
GROUP_NAMES = ("metric", "foreign", "other")   # texts of the tree's group nodes
