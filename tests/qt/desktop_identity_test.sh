#!/bin/sh
# The built program's window on the X server in DISPLAY, as a dock or task bar reads it: the
# window class's instance is the desktop entry's StartupWMClass and its class the program's name,
# and _NET_WM_ICON carries the program's own icon in every built size. No icon theme is reachable.
# Arguments: PROGRAM CLOSE_WINDOW DESKTOP_ENTRY.
set -u
program=$1
close_window=$2
# The window's title, from the file the build writes from the program's constants.
title=$(sed -n 's/.*"formCaption":"\([^"]*\)".*/\1/p' "$TAMVELO_FRONT_END_CASES")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$3")
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT

XDG_DATA_DIRS=$empty XDG_DATA_HOME=$empty "$program" &
pid=$!
failure=
# Both properties are set as the window is created; waits until the icon is there too.
for _ in $(seq 300); do
  xprop -name "$title" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (' && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
class=$(xprop -name "$title" WM_CLASS 2>&1)
icon_sizes=$(xprop -name "$title" _NET_WM_ICON 2>&1 |
  sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | sort -n | tr '\n' ' ')
echo "$class"
echo "icon sizes: $icon_sizes"
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$title\"" ] || failure="wrong WM_CLASS"
[ "$icon_sizes" = "16x16 32x32 48x48 64x64 128x128 " ] || failure="$failure; wrong icon sizes"

if "$close_window" "$title" 30; then
  wait "$pid" || failure="$failure; exit code not 0"
else
  failure="$failure; window not closed"
  kill "$pid" 2>/dev/null
fi
[ -z "$failure" ] || { echo "FAIL:$failure"; exit 1; }
