#!/bin/sh
# Start-up cases in which no window can open: each ends with exit code 2 and one German line that
# names the real cause. Runs on the X server in DISPLAY, which the bogus-platform row needs alive.
# Row: description | expected text in the line | environment of the run.
set -u
program=$1
live_display=$DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A Qt installation without the Wayland plugin: the program beside a qt.conf whose plugin folder
# holds only the X11 plugin.
xcb_plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' | head -n 1)
[ -n "$xcb_plugin" ] || { echo "Qt's X11 plugin libqxcb.so is not installed"; exit 1; }
mkdir -p "$work/bin" "$work/plugins/platforms"
cp "$program" "$work/bin/tamvelo"
ln -s "$xcb_plugin" "$work/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$work/plugins" >"$work/bin/qt.conf"

failures=0
check() {
  description=$1 expected=$2 binary=$3
  shift 3
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" \
    "$binary" 2>&1)
  status=$?
  problem=
  [ "$status" -eq 2 ] || problem="exit code $status, expected 2"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || problem="$problem; not one line"
  printf '%s\n' "$output" | grep -qF -- "$expected" || problem="$problem; no \"$expected\""
  if [ -n "$problem" ]; then
    printf 'FAIL %s: %s\n%s\n' "$description" "$problem" "$output"
    failures=$((failures + 1))
  else
    printf 'ok   %s: %s\n' "$description" "$output"
  fi
}

check "no display at all" "DISPLAY ist nicht gesetzt. Setzen Sie DISPLAY" "$program"
check "dead X display" "X-Anzeige „$work/x11“ (DISPLAY) antwortet nicht" "$program" \
  DISPLAY="$work/x11"
check "dead Wayland display only" "Wayland-Anzeige „$work/wl“ (WAYLAND_DISPLAY) antwortet nicht" \
  "$program" WAYLAND_DISPLAY="$work/wl"
check "Wayland chosen, none set" "WAYLAND_DISPLAY ist nicht gesetzt" "$program" \
  QT_QPA_PLATFORM=wayland
check "Wayland forced, X alive" \
  "WAYLAND_DISPLAY ist nicht gesetzt, und QT_QPA_PLATFORM=wayland lässt Qt keine andere Plattform" \
  "$program" QT_QPA_PLATFORM=wayland DISPLAY="$live_display"
check "X forced, Wayland display dead" \
  "QT_QPA_PLATFORM=xcb lässt Qt keine andere Plattform versuchen. Heben Sie QT_QPA_PLATFORM auf" \
  "$program" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY="$work/wl"
check "unknown platform, X alive" "Qt kennt keine Plattform „bogus“ (vorhanden: " "$program" \
  QT_QPA_PLATFORM=bogus DISPLAY="$live_display"
check "Wayland plugin missing" "Qt-Plattform-Plugin „wayland“ fehlt (Debian-Paket qt6-wayland)" \
  "$work/bin/tamvelo" QT_QPA_PLATFORM=wayland DISPLAY="$live_display"
[ "$failures" -eq 0 ]
