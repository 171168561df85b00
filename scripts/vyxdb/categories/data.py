"""Data: storage and data rate, with decimal and binary prefixes."""

from fractions import Fraction as Q

from ..constants import LN2, LOG10_2
from ..model import PREFIXES, Category
from ..numbers import pow10_text


def data_storage():
    c = Category("Data storage", "Amount of information. Reference unit: bit (b). 1 byte "
                 "= 8 bits. Decimal prefixes count in powers of 1000 (1 kB = 1000 B); "
                 "binary prefixes (IEC 60027-2, 1998) count in powers of 1024 (1 KiB = "
                 "1024 B). Memory makers (JEDEC) still write KB, MB and GB for the binary "
                 "sizes.")
    a = c.add
    a("O", "bit", "b", 1, "Binary digit, the unit of information: 0 or 1.", prefix=True)
    a("O", "byte", "B", 8, "1 byte = 8 bits (an octet).", prefix=True)
    for code, exp in (("k", 1), ("M", 2), ("G", 3), ("T", 4), ("P", 5), ("E", 6),
                      ("Z", 7), ("Y", 8)):
        name = PREFIXES[code][0] + "byte"
        a("M", name, code + "B", 8 * 1000 ** exp, f"1 {code}B = 1000^{exp} bytes = "
          f"{pow10_text(3 * exp)} bytes.")
    for code, exp in (("Ki", 1), ("Mi", 2), ("Gi", 3), ("Ti", 4), ("Pi", 5), ("Ei", 6),
                      ("Zi", 7), ("Yi", 8)):
        name = BINARY_PREFIXES[code] + "byte"
        a("O", name, code + "B", 8 * 1024 ** exp, f"1 {code}B = 1024^{exp} bytes = "
          f"{1024 ** exp} bytes.")
    for code, exp in (("k", 1), ("M", 2), ("G", 3), ("T", 4), ("P", 5), ("E", 6)):
        name = PREFIXES[code][0] + "bit"
        a("M", name, code + "b", 1000 ** exp, f"1 {code}b = 1000^{exp} bits.")
    for code, exp in (("Ki", 1), ("Mi", 2), ("Gi", 3), ("Ti", 4), ("Pi", 5), ("Ei", 6)):
        name = BINARY_PREFIXES[code] + "bit"
        a("O", name, code + "b", 1024 ** exp, f"1 {code}b = 1024^{exp} bits = "
          f"{1024 ** exp} bits.")
    for code, exp in (("K", 1), ("M", 2), ("G", 3), ("T", 4)):
        name = "jedec " + PREFIXES[code.lower() if code == "K" else code][0] + "byte"
        a("O", name, code + "B bin", 8 * 1024 ** exp, f"1 {code}B in the JEDEC memory "
          f"standard = 1024^{exp} bytes = {1024 ** exp} bytes, the same as 1 "
          f"{code}iB.")
    a("O", "octet", "o", 8, "1 octet = 8 bits exactly; the French and networking name of "
      "the byte.")
    a("O", "nibble", "nibble", 4, "1 nibble = 4 bits = half a byte, one hexadecimal digit.")
    a("O", "word (16-bit)", "word", 16, "1 word = 16 bits, as in the x86 instruction set; "
      "word sizes of other machines differ.", prec="W")
    a("O", "double word (32-bit)", "dword", 32, "1 double word = 32 bits (x86).",
      prec="W")
    a("O", "quad word (64-bit)", "qword", 64, "1 quad word = 64 bits (x86).", prec="W")
    a("O", "disk sector (512 bytes)", "sector", 512 * 8, "1 classic disk sector = "
      "512 bytes; newer disks use 4096-byte sectors.", prec="W")
    a("O", "memory page (4 kib)", "page", 4096 * 8, "1 memory page = 4096 bytes on most "
      "processors; larger pages exist.", prec="W")
    a("O", "nat", "nat", 1 / LN2, "1 nat = 1/ln 2 bit, about 1.442695 bits: information "
      "counted with the natural logarithm.")
    a("O", "hartley", "Hart", 1 / LOG10_2, "1 hartley (ban, dit) = log2(10) bits, about "
      "3.321928 bits: one decimal digit.")
    a("O", "shannon", "Sh", 1, "1 shannon = 1 bit of information (IEC 80000-13).")
    a("O", "floppy disk (1440 kib)", "floppy", 1440 * 1024 * 8, "A 3.5-inch high-density "
      "floppy disk holds 1440 KiB = 1474560 bytes (sold as \"1.44 MB\").")
    a("O", "cd (700 mib)", "CD", 700 * 1024 ** 2 * 8, "A common 80-minute data CD holds "
      "about 700 MiB.", prec="W")
    a("O", "dvd (4,7 gb)", "DVD", Q("4.7") * 10 ** 9 * 8, "A single-layer DVD holds 4.7 GB "
      "(4.7E9 bytes).", prec="W")
    a("O", "blu-ray disc (25 gb)", "BD", 25 * 10 ** 9 * 8, "A single-layer Blu-ray disc "
      "holds 25 GB.", prec="W")
    return c


BINARY_PREFIXES = {"Ki": "kibi", "Mi": "mebi", "Gi": "gibi", "Ti": "tebi", "Pi": "pebi",
                   "Ei": "exbi", "Zi": "zebi", "Yi": "yobi"}


def data_rate():
    c = Category("Data rate", "Amount of data sent per unit of time. Reference unit: bit per "
                 "second (bit/s). Line speeds use decimal prefixes (1 Mbit/s = 10^6 "
                 "bit/s); 1 byte = 8 bits.")
    a = c.add
    a("O", "bit per second", "bit/s", 1, "1 bit/s, the reference unit.", prefix=True)
    for code, exp in (("k", 1), ("M", 2), ("G", 3), ("T", 4), ("P", 5)):
        a("M", PREFIXES[code][0] + "bit per second", code + "bit/s", 1000 ** exp,
          f"1 {code}bit/s = {pow10_text(3 * exp)} bit/s.")
    a("O", "byte per second", "B/s", 8, "1 B/s = 8 bit/s.", prefix=True)
    for code, exp in (("k", 1), ("M", 2), ("G", 3), ("T", 4), ("P", 5)):
        a("M", PREFIXES[code][0] + "byte per second", code + "B/s", 8 * 1000 ** exp,
          f"1 {code}B/s = {pow10_text(3 * exp)} bytes/s = {8 * 1000 ** exp} bit/s.")
    for code, exp in (("Ki", 1), ("Mi", 2), ("Gi", 3), ("Ti", 4)):
        a("O", BINARY_PREFIXES[code] + "bit per second", code + "b/s", 1024 ** exp,
          f"1 {code}bit/s = {1024 ** exp} bit/s.")
    for code, exp in (("Ki", 1), ("Mi", 2), ("Gi", 3), ("Ti", 4)):
        a("O", BINARY_PREFIXES[code] + "byte per second", code + "B/s", 8 * 1024 ** exp,
          f"1 {code}B/s = {1024 ** exp} bytes/s.")
    c.alias("bps", "bit per second")
    c.alias("kbps", "kilobit per second")
    c.alias("mbps", "megabit per second")
    c.alias("gbps", "gigabit per second")
    a("M", "kilobyte per minute", "kB/min", Q(8000, 60), "1 kB/min = 8000/60 bit/s.")
    a("M", "megabyte per minute", "MB/min", Q(8 * 10 ** 6, 60), "1 MB/min = 8E6/60 bit/s.")
    a("M", "gigabyte per minute", "GB/min", Q(8 * 10 ** 9, 60), "1 GB/min.")
    a("M", "megabyte per hour", "MB/h", Q(8 * 10 ** 6, 3600), "1 MB/h = 8E6/3600 bit/s.")
    a("M", "gigabyte per hour", "GB/h", Q(8 * 10 ** 9, 3600), "1 GB/h = 8E9/3600 bit/s.")
    a("M", "gigabyte per day", "GB/d", Q(8 * 10 ** 9, 86400), "1 GB/day = 8E9/86400 "
      "bit/s.")
    a("M", "terabyte per day", "TB/d", Q(8 * 10 ** 12, 86400), "1 TB/day.")
    a("O", "modem (56k)", "V.90", 56000, "A V.90 dial-up modem receives at most 56 kbit/s.")
    a("O", "isdn channel", "ISDN", 64000, "1 ISDN B channel = 64 kbit/s.")
    a("O", "t1 line", "T1", 1544000, "1 T1 (DS1) line = 1.544 Mbit/s (North America).")
    a("O", "e1 line", "E1", 2048000, "1 E1 line = 2.048 Mbit/s (Europe).")
    a("O", "t3 line", "T3", 44736000, "1 T3 (DS3) line = 44.736 Mbit/s.")
    a("O", "e3 line", "E3", 34368000, "1 E3 line = 34.368 Mbit/s.")
    a("O", "oc-3", "OC-3", 155520000, "1 OC-3 / STM-1 = 155.52 Mbit/s (SONET/SDH).")
    a("O", "oc-12", "OC-12", 622080000, "1 OC-12 / STM-4 = 622.08 Mbit/s.")
    a("O", "oc-48", "OC-48", 2488320000, "1 OC-48 / STM-16 = 2488.32 Mbit/s.")
    a("O", "oc-192", "OC-192", 9953280000, "1 OC-192 / STM-64 = 9953.28 Mbit/s.")
    a("O", "usb 2 high speed", "USB2", 480 * 10 ** 6, "USB 2 Hi-Speed signalling = "
      "480 Mbit/s.")
    a("O", "usb 3 superspeed", "USB3", 5 * 10 ** 9, "USB 3 SuperSpeed signalling = "
      "5 Gbit/s.")
    a("O", "ethernet (fast)", "FE", 10 ** 8, "Fast Ethernet = 100 Mbit/s.")
    a("O", "ethernet (gigabit)", "GbE", 10 ** 9, "Gigabit Ethernet = 1 Gbit/s.")
    return c
