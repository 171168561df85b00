"""The unit database generator and its check, run by scripts/make_database.py."""
