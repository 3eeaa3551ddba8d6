#!/bin/sh
# The desktop entry passes its validator without a single remark, the metainfo passes its own, and
# the entry ties the program's windows to itself: StartupWMClass is the desktop id.
set -eu
data_dir=$1/data
desktop=$data_dir/org.tamvelo.Tamvelo.desktop

remarks=$(desktop-file-validate "$desktop" 2>&1) || true
if [ -n "$remarks" ]; then
  printf 'desktop-file-validate:\n%s\n' "$remarks"
  exit 1
fi
appstreamcli validate --no-net "$data_dir/org.tamvelo.Tamvelo.metainfo.xml"

id=$(basename "$desktop" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
if [ "$wm_class" != "$id" ]; then
  echo "StartupWMClass is \"$wm_class\", not the desktop id \"$id\""
  exit 1
fi
