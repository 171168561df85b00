"""The category tables, one module per family of quantities."""
