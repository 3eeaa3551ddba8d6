#!/bin/sh
# Runs a command on a private Xvfb server.
set -u
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
trap xvfb_stop EXIT
xvfb_start 1280x1024x24 || exit 1
"$@"
