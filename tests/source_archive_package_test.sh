#!/bin/sh
# The Debian package made from the sources without git, as a distribution makes it from a source
# archive: two release builds in two folders, a few seconds apart, give the same bytes, every file
# dated at the changelog's latest entry; a SOURCE_DATE_EPOCH that is set still wins.
set -eu
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
. "$source_dir/tests/package_builds.sh"

# The files git would have in the archive, as they stand in the working tree, and no .git.
mkdir "$out/source"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -C "$out/source" -xf -

unset SOURCE_DATE_EPOCH
package_twice_alike "$out/source" "$out/first" "$out/second" "the sources without git"
deb=$(ls "$out"/first-package/*.deb)

# The date on the trailer line of the latest entry, the first in the file.
entry_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/data/debian/changelog" | head -n 1)
stamp=$(date -u -d "$entry_date" '+%Y-%m-%d %H:%M:%S')
[ "$(package_file_times "$deb")" = "$stamp" ] ||
  fail "the package's files are not all dated $stamp, the changelog's latest entry:" \
    "$(package_file_times "$deb")"

(cd "$out/first" && SOURCE_DATE_EPOCH=86400 cpack -G DEB -B "$out/epoch-package" >/dev/null)
[ "$(package_file_times "$(ls "$out"/epoch-package/*.deb)")" = "1970-01-02 00:00:00" ] ||
  fail "SOURCE_DATE_EPOCH=86400 does not date the package's files"

echo "package from the sources without git: sha256 $first_sum from both builds, dated $stamp UTC"
