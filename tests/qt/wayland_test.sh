#!/bin/sh
# The built program on a real Wayland compositor, weston with its headless backend, in a runtime
# folder of its own: the window appears with the desktop id as its app id, and when the
# compositor closes it (the close-windows module, on a line in its FIFO) the program ends with exit code 0.
set -u
program=$1
close_module=$(realpath "$2")  # weston looks for a relative name among its own modules
runtime=$(mktemp -d)  # mode 0700, as a runtime folder must be
weston=
trap '[ -n "$weston" ] && kill "$weston" 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
log=$runtime/weston.log

fail() {
  echo "$1"
  [ -f "$log" ] && grep -v '\[proto\]' "$log"
  exit 1
}

# Waits up to 30 s, plenty on a loaded machine, for the shell condition $1.
wait_for() {
  for _ in $(seq 300); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

close_fifo=$runtime/close-windows
mkfifo "$close_fifo"
XDG_RUNTIME_DIR=$runtime TAMVELO_CLOSE_WINDOWS_FIFO=$close_fifo weston --backend=headless-backend.so --socket=wayland-tamvelo \
  --idle-time=0 --modules="$close_module" --logger-scopes=log,proto --log="$log" \
  >"$runtime/weston.out" 2>&1 &
weston=$!
wait_for '[ -S "$runtime/wayland-tamvelo" ]' || fail "weston did not start"

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-tamvelo QT_QPA_PLATFORM=wayland \
  "$program" >"$runtime/program.out" 2>&1 &
program_pid=$!

# The compositor's protocol log, where the requests of all clients interleave: the program's
# app id, then from the same client a buffer attached to a surface and committed, i.e. a drawn
# window.
shown() {
  awk '/ rq xdg_toplevel@[0-9]+\.set_app_id\("org\.tamvelo\.Tamvelo"\)/ && !client { client = $4 }
       client && $4 == client && / rq wl_surface@[0-9]+\.attach\(wl_buffer@/ { attached = 1 }
       attached && $4 == client && / rq wl_surface@[0-9]+\.commit\(\)/ { drawn = 1 }
       END { exit !drawn }' "$log"
}
wait_for shown || { kill "$program_pid"; fail "no window with app id org.tamvelo.Tamvelo appeared"; }

# Opening the FIFO waits for its reader, which is gone if weston is.
timeout 10 sh -c 'echo close >"$1"' sh "$close_fifo" || fail "weston did not take the request to close"
wait_for '! kill -0 "$program_pid" 2>/dev/null' || {
  kill "$program_pid"
  fail "the program did not end after the compositor closed its window"
}
wait "$program_pid"
status=$?
cat "$runtime/program.out"
[ "$status" -eq 0 ] || fail "exit code $status, expected 0"
echo "window with app id org.tamvelo.Tamvelo shown on weston, closed, exit code 0"
