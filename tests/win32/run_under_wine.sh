#!/usr/bin/env bash
# The Windows tests' emulator: runs a test program under the Wine given first, with the address
# space laid out without randomisation. Wine's preloader sits at a fixed address, and the kernel
# places its heap up to 1 GB behind it; about one start in a thousand, that heap covers the shared
# user data at 0x7ffe0000 and the process ends at once ("failed to map the shared user data"), a
# line that WINEDEBUG=-all keeps quiet. Wine's errors in starting a process are let through, and
# a program that ends in error before it wrote a line of its own is reported as not started.
set -uo pipefail
wine=$1
shift
case ${WINEDEBUG-} in
  -all) export WINEDEBUG=-all,err+virtual,err+module,err+process,err+win ;;
esac
output=$(mktemp)
trap 'rm -f "$output"' EXIT
setarch "$(uname -m)" --addr-no-randomize "$wine" "$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
# Wine's own lines: its debug channels, its loader's messages and Debian's hint about wine32.
wine_lines='^([0-9a-f]+:)?(err|warn|fixme|trace):|^wine: |wine32|^multiarch |^execute "dpkg'
if [ "$status" -ne 0 ] && ! grep -Evq "$wine_lines" "$output"; then
  echo "${1##*/} did not start under Wine: it ended with exit status $status before it wrote a" \
    "line of its own; Wine's start-up failed, not the test"
fi
exit "$status"
