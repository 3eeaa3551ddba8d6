# Sourced by sh and bash scripts: starts a private Xvfb server and ends it by its PID.
# Xvfb picks a free display itself (-displayfd), so parallel runs never share or collide on one.
#   xvfb_start WIDTHxHEIGHTxDEPTH   sets DISPLAY and xvfb_pid, or prints Xvfb's log and returns 1
#   xvfb_stop                       ends that server and waits for it
xvfb_start() {
  xvfb_dir=$(mktemp -d)
  # -noreset: a reset when the last client leaves refuses a client that connects meanwhile.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -auth /dev/null -noreset \
    3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  xvfb_pid=$!
  # Xvfb writes the display number once it accepts clients; 30 s allow for a loaded machine.
  for _ in $(seq 600); do
    [ -s "$xvfb_dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$xvfb_dir/display" ]; then
    cat "$xvfb_dir/log" >&2
    echo "Xvfb did not start" >&2
    xvfb_stop
    return 1
  fi
  DISPLAY=:$(cat "$xvfb_dir/display")
  export DISPLAY
}

xvfb_stop() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
  [ -n "${xvfb_dir:-}" ] && rm -rf "$xvfb_dir"
  xvfb_dir=
  return 0
}
