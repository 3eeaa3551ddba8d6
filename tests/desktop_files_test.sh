#!/bin/sh
# The desktop entry and the AppStream metainfo pass their validators, and `cpack -G DEB` makes a
# package that holds the program and both files and depends on Qt's widget library.
set -eu
source_dir=$1
build_dir=$2

desktop-file-validate "$source_dir/data/org.tamvelo.Tamvelo.desktop"
appstreamcli validate --no-net "$source_dir/data/org.tamvelo.Tamvelo.metainfo.xml"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tamvelo ./usr/share/applications/org.tamvelo.Tamvelo.desktop \
  ./usr/share/metainfo/org.tamvelo.Tamvelo.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.tamvelo.Tamvelo.svg; do
  printf '%s\n' "$contents" | grep -q " $f\$" || { echo "missing in package: $f"; exit 1; }
done
echo "package: $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"
