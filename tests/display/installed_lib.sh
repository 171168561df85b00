# What an installation lays out, and the checks of its desktop files (sourced by the install and
# the package checks).

icon_sizes="16 24 32 48 64 128 256"

# Every file of an installation, one a line, sorted.
# Usage: expected_files <prefix as listed, . or ./usr> <program folder relative to the prefix>
expected_files() {
    local p=$1 folder=$2 n
    {
        printf '%s\n' "$p/bin/vyx-unit-converter" \
            "$p/$folder/vyx-unit-converter" "$p/$folder/file1.dat" "$p/$folder/file2.dat" \
            "$p/share/applications/vyx-unit-converter.desktop" \
            "$p/share/icons/hicolor/scalable/apps/vyx-unit-converter.svg" \
            "$p/share/metainfo/org.example.VyxUnitConverter.metainfo.xml" \
            "$p/share/man/man1/vyx-unit-converter.1.gz" \
            "$p/share/doc/vyx-unit-converter/copyright" "$p/share/doc/vyx-unit-converter/changelog.gz" \
            "$p/share/doc/vyx-unit-converter/README.md"
        for n in $icon_sizes; do
            echo "$p/share/icons/hicolor/${n}x${n}/apps/vyx-unit-converter.png"
        done
    } | sort
}

# The desktop entry, the icons, the software-centre metadata and the manual page under a prefix
# (or a root holding usr/): prints the first fault and fails.
# Usage: check_desktop_files <prefix> [<root for the metadata's tree check>]
check_desktop_files() {
    local p=$1 root=${2:-$1} report n size
    local entry=$p/share/applications/vyx-unit-converter.desktop
    grep -qx 'Exec=vyx-unit-converter' "$entry" || { echo "the desktop entry does not start the launcher"; return 1; }
    grep -qx 'Icon=vyx-unit-converter' "$entry" || { echo "the desktop entry does not name the icon"; return 1; }
    report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || { echo "desktop entry: $report"; return 1; }
    python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' \
        "$p/share/icons/hicolor/scalable/apps/vyx-unit-converter.svg" || { echo "the icon is not well-formed SVG"; return 1; }
    for n in $icon_sizes; do
        size=$(python3 -c 'import sys, struct
d = open(sys.argv[1], "rb").read(24)
assert d[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", d[16:24]))' "$p/share/icons/hicolor/${n}x${n}/apps/vyx-unit-converter.png") ||
            { echo "the ${n}x${n} icon is no PNG"; return 1; }
        [ "$size" = "${n}x${n}" ] || { echo "the ${n}x${n} icon is $size"; return 1; }
    done
    # The metadata, and in the tree the desktop entry it launches.
    report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || { echo "metainfo: $report"; return 1; }
    report=$(man --warnings -l "$p/share/man/man1/vyx-unit-converter.1.gz" 2>&1 >/dev/null) && [ -z "$report" ] ||
        { echo "manual page: $report"; return 1; }
}
