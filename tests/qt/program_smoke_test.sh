#!/bin/sh
# The built program on the X server in DISPLAY: it shows its window, and closing that window ends
# it with exit code 0.
set -u
program=$1
close_window=$2
# The window's title, from the file the build writes from the program's constants.
title=$(sed -n 's/.*"formCaption":"\([^"]*\)".*/\1/p' "$TAMVELO_FRONT_END_CASES")

"$program" &
pid=$!
if ! "$close_window" "$title" 30; then
  kill "$pid"
  exit 1
fi
# 30 s for the program to end, plenty on a loaded machine.
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after its window was closed"
  kill "$pid"
  exit 1
fi
wait "$pid"
