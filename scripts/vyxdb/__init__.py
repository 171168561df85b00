"""The unit database generator and its check, run by scripts/make_database.py.

    numbers      exact numbers, the factor column and typeset descriptions
    model        Unit, Category and the SI prefixes
    constants    the defining relations the tables share
    categories   the category tables, one module per family of quantities
    fileformat   where the data files live and the limits of the loader
    generate     the two files built from the tables
    check        the files read back and verified
"""
