#!/bin/sh
# The Debian package made from the sources without git, as a distribution makes it from a source
# archive: two release builds in two folders, a few seconds apart, give the same bytes, every file
# dated at the changelog's latest entry; a SOURCE_DATE_EPOCH that is set still wins.
set -eu
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
  printf '%s\n' "$@"
  exit 1
}

# The files git would have in the archive, as they stand in the working tree, and no .git.
mkdir "$out/source"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -C "$out/source" -xf -

unset SOURCE_DATE_EPOCH
for build in first second; do
  (cd "$out/source" && cmake --preset release -B "$out/$build" >/dev/null)
  cmake --build "$out/$build" >/dev/null
  (cd "$out/$build" && cpack -G DEB -B "$out/$build-package" >/dev/null)
  # File times in the second build are later, as they are in any build made later.
  [ "$build" = second ] || sleep 2
done
deb=$(ls "$out"/first-package/*.deb)
first_sum=$(sha256sum <"$deb" | cut -d ' ' -f 1)
second_sum=$(sha256sum <"$(ls "$out"/second-package/*.deb)" | cut -d ' ' -f 1)
[ "$first_sum" = "$second_sum" ] ||
  fail "two builds of the sources without git give different packages: $first_sum and $second_sum"

# The package's file times, one line for each time there is.
file_times() {
  dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' | sort -u
}
# The date on the trailer line of the latest entry, the first in the file.
entry_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/data/debian/changelog" | head -n 1)
stamp=$(date -u -d "$entry_date" '+%Y-%m-%d %H:%M:%S')
[ "$(file_times "$deb")" = "$stamp" ] ||
  fail "the package's files are not all dated $stamp, the changelog's latest entry:" \
    "$(file_times "$deb")"

(cd "$out/first" && SOURCE_DATE_EPOCH=86400 cpack -G DEB -B "$out/epoch-package" >/dev/null)
[ "$(file_times "$(ls "$out"/epoch-package/*.deb)")" = "1970-01-02 00:00:00" ] ||
  fail "SOURCE_DATE_EPOCH=86400 does not date the package's files"

echo "package from the sources without git: sha256 $first_sum from both builds, dated $stamp UTC"
