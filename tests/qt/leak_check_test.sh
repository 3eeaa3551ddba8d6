#!/bin/sh
# The sanitizer build's leak check on a real X server: what Qt keeps until the process ends passes,
# and a leak of ours fails, named by its function.
set -u
program=$1

report=$("$program" 2>&1) || {
  printf 'Qt alone failed the leak check:\n%s\n' "$report"
  exit 1
}
if report=$("$program" leak 2>&1); then
  echo "a leak of ours passed the leak check"
  exit 1
fi
case $report in
  *LeakAnAllocationOfOurs*) echo "Qt's own allocations pass; a leak of ours is reported" ;;
  *) printf 'the leak report does not name the leak of ours:\n%s\n' "$report"; exit 1 ;;
esac
