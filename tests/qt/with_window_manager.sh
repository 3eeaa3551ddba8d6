#!/bin/sh
# Runs a command on the X server in DISPLAY under a real window manager, Openbox, which frames and
# places windows as a desktop does. Its settings and cache stay in a folder of its own.
set -u
dir=$(mktemp -d)
XDG_CONFIG_HOME="$dir" XDG_CACHE_HOME="$dir" openbox --sm-disable >"$dir/log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$dir"' EXIT
# It names itself on the root window once it manages the screen.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 400); do
  managing && break
  sleep 0.05
done
managing || { cat "$dir/log"; echo "the window manager did not start"; exit 1; }
"$@"
