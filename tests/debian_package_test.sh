#!/bin/sh
# The Debian package as it ships, made from two release builds of its own, one in the build tree
# and one on another kind of file system, a few seconds apart: both give the same bytes, dated at
# the last commit; lintian has nothing at all to say, pedantic notes included; the program carries
# Debian's hardening; the Description reads as written; the installed metainfo passes its
# validator; the copyright file carries LICENSE, the changelog its version; the icon is found
# through the icon theme without Qt's SVG engine; and the man pages, in English and German, say
# that there are no options and when the result line shows a solution.
set -eu
source_dir=$1
icon_lookup=$2

. "$source_dir/scripts/lib/xvfb.sh"
. "$source_dir/scripts/lib/other-file-system.sh"
. "$source_dir/tests/package_builds.sh"
. "$source_dir/tests/metainfo_remarks.sh"
out=$(mktemp -d "$PWD/debian-package.XXXXXX")
second=
trap 'xvfb_stop; rm -rf "$out" ${second:+"$second"}' EXIT
second=$(other_file_system_dir "$out")

package_twice_alike "$source_dir" "$out/first" "$second/second" "the same sources"
deb=$(ls "$out"/first-package/*.deb)

# Every time stamp in the package is the last commit's, or that of SOURCE_DATE_EPOCH if set.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
[ "$(package_file_times "$deb")" = "$stamp" ] ||
  fail "the package's files are not all dated $stamp, the last commit:" \
    "$(package_file_times "$deb")"

# lintian complains on stderr about running as root, which CI does.
tags=$(lintian --pedantic --display-info "$deb" 2>/dev/null) || fail "lintian failed:" "$tags"
[ -z "$tags" ] || fail "lintian:" "$tags"

# Debian's hardening, which lintian sees only in part: the stack protector in the program, and
# glibc's checked functions asked for in every optimised compilation.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
nm -D "$out/root/usr/bin/tamvelo" | grep -q ' U __stack_chk_fail@' ||
  fail "the program has no stack protector"
unhardened=$(awk '/"command"/ && !(/ -O[23s] / && /-fstack-protector-strong/ && /-D_FORTIFY_SOURCE=2/)' \
  "$out/first/compile_commands.json")
[ -z "$unhardened" ] || fail "compiled without the hardening flags:" "$unhardened"

# The synopsis, then each line of the paragraphs indented, an empty one written " .".
description=$source_dir/data/debian/description
{ head -n 1 "$description"; tail -n +2 "$description" | sed 's/^/ /; s/^ $/ ./'; } >"$out/description"
dpkg-deb -f "$deb" Description >"$out/packaged-description"
diff -u "$out/description" "$out/packaged-description" || fail "the Description is not as written"

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-wine, qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends is \"$(dpkg-deb -f "$deb" Recommends)\""

icons=./usr/share/icons/hicolor
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tamvelo ./usr/share/applications/org.tamvelo.Tamvelo.desktop \
  ./usr/share/metainfo/org.tamvelo.tamvelo.metainfo.xml \
  $icons/scalable/apps/org.tamvelo.Tamvelo.svg $icons/16x16/apps/org.tamvelo.Tamvelo.png \
  $icons/22x22/apps/org.tamvelo.Tamvelo.png $icons/24x24/apps/org.tamvelo.Tamvelo.png \
  $icons/32x32/apps/org.tamvelo.Tamvelo.png $icons/48x48/apps/org.tamvelo.Tamvelo.png \
  $icons/64x64/apps/org.tamvelo.Tamvelo.png $icons/128x128/apps/org.tamvelo.Tamvelo.png \
  $icons/256x256/apps/org.tamvelo.Tamvelo.png; do
  printf '%s\n' "$contents" | grep -q " $f\$" || fail "missing in package: $f"
done
remarks=$(metainfo_remarks validate-tree "$out/root")
[ -z "$remarks" ] || fail "appstreamcli on the installed files:" "$remarks"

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

# The icon as a desktop finds it: Qt on X, the installed files first in XDG_DATA_DIRS, and the
# theme's index from the system; nothing from the home folder.
mkdir -p "$out/system/icons/hicolor" "$out/home"
ln -s /usr/share/icons/hicolor/index.theme "$out/system/icons/hicolor/index.theme"
# The same look-up of an icon that exists only as SVG finds nothing, so no SVG engine is at hand.
mkdir -p "$out/system/icons/hicolor/scalable/apps"
cp "$source_dir/data/tamvelo.svg" "$out/system/icons/hicolor/scalable/apps/tamvelo-svg-only.svg"
xvfb_start 640x480x24 || fail "Xvfb did not start"
look_up() {
  HOME=$out/home XDG_DATA_HOME=$out/home XDG_DATA_DIRS=$out/root/usr/share:$out/system \
    QT_QPA_PLATFORM=xcb "$icon_lookup" "$@" 2>&1
}
found=0
icon_remarks=$(look_up org.tamvelo.Tamvelo 48) || found=$?
svg_remarks=$(look_up tamvelo-svg-only 48) && found=svg
xvfb_stop
[ "$found" = 0 ] || fail "the icon is not found through the theme at 48 pixels:" "$icon_remarks"
[ "$found" != svg ] || fail "the look-up read an SVG, so it proves nothing:" "$svg_remarks"

# Each man page as man shows it, unjustified and unhyphenated, so a sentence stays in one piece:
# that there are no options, and every case in which the result line shows no solution.
while IFS='|' read -r page text; do
  file=$out/root/usr/share/man/$page/tamvelo.1.gz
  [ -f "$file" ] || fail "no man page $page/tamvelo.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=1000 man --nj --nh -l "$file" | tr -s ' ' | grep -qF "$text" ||
    fail "man page $page does not say \"$text\""
done <<'PAGES'
man1|tamvelo takes no options of its own.
man1|otherwise: when the system has no single solution,
man1|when its solution is not whole,
man1|when the fixed sequence cannot solve it (the first or second equation has no x term, or the second and third equations have proportional x and y terms),
man1|or when the sequence's intermediate values leave 32 bits and so miss the solution.
man1|What it shows is always an exact solution of the system.
de/man1|tamvelo hat keine eigenen Optionen.
de/man1|: wenn das System keine eindeutige Lösung hat,
de/man1|wenn seine Lösung nicht ganzzahlig ist,
de/man1|wenn die feste Folge es nicht lösen kann (die erste oder zweite Gleichung enthält kein x, oder die x- und y-Koeffizienten der zweiten und dritten Gleichung sind proportional),
de/man1|oder wenn Zwischenwerte der Folge den 32-Bit-Bereich verlassen und sie dadurch die Lösung verfehlt.
de/man1|Was sie zeigt, ist immer eine exakte Lösung des Systems.
PAGES

echo "package: $(basename "$deb"), sha256 $first_sum from both builds, dated $stamp UTC"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
