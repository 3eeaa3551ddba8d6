# shellcheck shell=bash
# Sourced by the scripts that run the Windows program: a private Wine prefix in a temporary folder,
# never the user's own, and its wineserver ended by that prefix's own `wineserver -k`.

# Runs a command, and every Wine process it starts, with the address space laid out without
# randomisation: randomised, about one Wine start in a thousand fails at once (see
# tests/win32/run_under_wine.sh).
wine_steady() {
  setarch "$(uname -m)" --addr-no-randomize "$@"
}

# Creates the prefix in the folder given (made with mktemp -d) and sets up the environment for it:
# 64-bit, quiet, no desktop menu entries, no Mono or Gecko install prompts, no debugger attaching
# to a crash.
wine_prefix_create() {
  export WINEPREFIX="$1/prefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d;winedbg.exe=d"
  wine_steady timeout 120 wine wineboot --init >/dev/null 2>&1
}

# The null graphics driver: real windows and messages, and nothing drawn anywhere, so no display
# is needed.
wine_prefix_draw_nowhere() {
  wine_steady timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
    >/dev/null
}

# Lets the prefix's wineserver save the settings made so far and end, then starts a persistent one
# with its desktop and services, apart from the callers' output: otherwise the first program's
# output stays open until they end, and whoever reads it waits.
wine_prefix_start() {
  timeout 60 wineserver -w
  wineserver -p
  wine_steady timeout 60 wine wineboot >/dev/null 2>&1
}

# Ends the prefix's wineserver and everything running in it; harmless when none runs.
wine_prefix_end() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
  fi
}
