#!/bin/sh
# `cpack -G DEB` makes a package that lintian passes without errors or warnings, whose Description
# reads as written, whose copyright file carries LICENSE, with a changelog for its version and a
# man page in English and in German, each saying in its own words that there are no options.
set -eu
source_dir=$1
build_dir=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)

fail() {
  echo "$@"
  exit 1
}

# lintian complains on stderr about running as root, which CI does. Of its notes, those on how the
# program is linked and stripped count as faults too.
tags=$(lintian --fail-on error,warning --display-info "$deb" 2>/dev/null) ||
  fail "lintian found errors or warnings:" "$tags"
if printf '%s\n' "$tags" | grep -E 'binary-has-unneeded-section|hardening-no-(bindnow|relro)'; then
  fail "lintian: the program is not linked or stripped as Debian does"
fi

cat >"$out/description" <<'TEXT'
solves three linear equations in x, y and z
 A small desktop calculator for a system of three linear equations in x, y and z
 with whole-number coefficients: type the twelve numbers into a grid of fields,
 press "Ausrechnen" and read the three equations and their solution, such as
 |L = {(1/2/3)}. "Eingabe löschen" puts 1 back into every field.
 .
 The program speaks German, keeps no settings and runs on X11 and Wayland.
TEXT
dpkg-deb -f "$deb" Description >"$out/packaged-description"
diff -u "$out/description" "$out/packaged-description" || fail "the Description is not as written"

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-wine, qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends is \"$(dpkg-deb -f "$deb" Recommends)\""

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tamvelo ./usr/share/applications/org.tamvelo.Tamvelo.desktop \
  ./usr/share/metainfo/org.tamvelo.Tamvelo.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.tamvelo.Tamvelo.svg; do
  printf '%s\n' "$contents" | grep -q " $f\$" || fail "missing in package: $f"
done

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
doc=$out/root/usr/share/doc/tamvelo

# The machine-readable copyright file against LICENSE itself: holder line and licence text.
licence=$source_dir/LICENSE
head -n 1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
[ "$(sed -n 's/^Copyright: //p' "$doc/copyright")" = \
  "$(sed -n 's/^Copyright (c) //p' "$licence")" ] || fail "the copyright holder differs from LICENSE"
sed -n '/^License: /,$p' "$doc/copyright" | tail -n +2 >"$out/licence-field"
# Within a field an empty line is written " ."; a line of blanks would end the paragraph.
! grep -qx '[[:blank:]]*' "$out/licence-field" || fail "a blank line inside the copyright's licence"
sed 's/^ //; s/^\.$//' "$out/licence-field" >"$out/licence"
sed '1,/^Copyright (c) /d' "$licence" | tail -n +2 >"$out/licence-expected"
diff -u "$out/licence-expected" "$out/licence" || fail "the licence text differs from LICENSE"

version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^tamvelo ($version) " ||
  fail "the changelog's latest entry is not version $version"

# Each man page as man shows it, unjustified and unhyphenated, so a sentence stays in one piece.
check_man_page() {
  page=$out/root/usr/share/man/$1/tamvelo.1.gz
  [ -f "$page" ] || fail "no man page $1/tamvelo.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=1000 man --nj --nh -l "$page" | tr -s ' ' | grep -qF "$2" ||
    fail "man page $1 does not say \"$2\""
}
check_man_page man1 "tamvelo takes no options of its own."
check_man_page de/man1 "tamvelo hat keine eigenen Optionen."

echo "package: $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"
