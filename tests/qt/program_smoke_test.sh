#!/bin/sh
# The built program on the X server in DISPLAY: it shows its window, and closing that window ends
# it with exit code 0.
set -u
program=$1
close_window=$2

"$program" &
pid=$!
if ! "$close_window" Tamvelo 20; then
  kill "$pid"
  exit 1
fi
wait "$pid"
