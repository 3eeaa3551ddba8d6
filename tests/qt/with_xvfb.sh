#!/bin/sh
# Runs a command on a private Xvfb server. Xvfb picks a free display itself (-displayfd), so
# parallel runs never share a server, unlike with xvfb-run -a.
set -u
dir=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
[ -s "$dir/display" ] || { cat "$dir/log"; echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(cat "$dir/display")
export DISPLAY
"$@"
