#!/usr/bin/env python3
"""Build the shipped unit database: resources/data/file1.dat and file2.dat.

Every factor is computed exactly (fractions.Fraction) from the relation that
defines the unit, then written as the double nearest to that exact value, in
its shortest round-trip form with a decimal comma.  A factor whose reciprocal
is a short terminating decimal while the factor itself is not (1/3,6 for the
kilometre per hour, 1/2997924580 for the statcoulomb) is written as that
reciprocal with the "/" flag, provided the loader's 1/x lands on the same
double.

    python3 scripts/make_database.py           write the two files
    python3 scripts/make_database.py --check   read them back and verify them

The tables, the generator and the check live in the vyxdb package beside
this script.  Standard library only (Python 3.11).
"""

import argparse
import sys
from pathlib import Path

# Running the script must leave no byte-code cache in the source tree.
sys.dont_write_bytecode = True
# The package sits beside this file.  Put its folder first on the path so that
# it is found from any current directory, also under python3 -P.
sys.path.insert(0, str(Path(__file__).resolve().parent))

from vyxdb.check import check  # noqa: E402
from vyxdb.generate import write  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description="Build or check the unit database.")
    parser.add_argument("--check", action="store_true",
                        help="verify the files in resources/data instead of writing them")
    args = parser.parse_args()
    if args.check:
        return check()
    write()
    return 0


if __name__ == "__main__":
    sys.exit(main())
