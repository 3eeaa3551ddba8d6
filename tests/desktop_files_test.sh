#!/bin/sh
# The desktop entry and the metainfo pass their validators without a single remark, pedantic
# ones included; the entry speaks English by default and German under [de], with keywords of
# whole words in both; and it ties the program's windows to itself: StartupWMClass is the desktop
# id.
set -eu
. "$1/tests/metainfo_remarks.sh"
data_dir=$1/data
desktop=$data_dir/org.tamvelo.Tamvelo.desktop

fail() {
  printf '%s\n' "$@"
  exit 1
}

remarks=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$remarks" ] || fail "desktop-file-validate:" "$remarks"
remarks=$(metainfo_remarks validate "$data_dir/org.tamvelo.tamvelo.metainfo.xml")
[ -z "$remarks" ] || fail "appstreamcli:" "$remarks"

value() {
  sed -n "s/^$1=//p" "$desktop"
}
# Each key a person reads has its German form, and the two differ.
for key in GenericName Comment Keywords; do
  [ -n "$(value "$key")" ] && [ -n "$(value "$key\[de\]")" ] &&
    [ "$(value "$key")" != "$(value "$key\[de\]")" ] ||
    fail "$key has no English default and German [de] of its own"
done
# Words a search finds, in the language of each list; no single letters that match everything.
for entry in "Keywords calculator equation" "Keywords\[de\] Rechner Gleichung"; do
  set -- $entry
  keywords=";$(value "$1")"
  shift
  for word; do
    case $keywords in *";$word;"*) ;; *) fail "the keywords \"$keywords\" lack \"$word\"" ;; esac
  done
  if printf '%s\n' "$keywords" | tr ';' '\n' | grep -qx '.'; then
    fail "a keyword of one letter in \"$keywords\""
  fi
done

id=$(basename "$desktop" .desktop)
wm_class=$(value StartupWMClass)
[ "$wm_class" = "$id" ] || fail "StartupWMClass is \"$wm_class\", not the desktop id \"$id\""
