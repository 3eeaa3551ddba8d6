#!/bin/sh
# The built program on the X server in DISPLAY: it shows its window, and closing that window ends
# it with exit code 0.
set -u
program=$1
close_window=$2

"$program" &
pid=$!
# On a loaded machine Qt 6.4 can leave a close request unhandled until the next X event reaches
# the program (a person's pointer would send one), so the request is repeated a few times.
for _ in 1 2 3 4 5; do
  if ! "$close_window" Tamvelo 20; then
    kill "$pid"
    exit 1
  fi
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
wait "$pid"
