#!/bin/sh
# With no display at all the program says in one line what to set and ends with exit code 2.
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 2 ] || { echo "exit code $status, expected 2"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "expected one line"; exit 1; }
printf '%s' "$output" | grep -q DISPLAY
