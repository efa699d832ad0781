#!/usr/bin/env bash
# The long run of tests/shell/realx11_clicks.sh: the real program started 100 times under Xvfb
# with openbox and 100 times with no window manager (at once, on two displays), each start-up
# clicking the update notice's OK 0.5 s after it shows, Chapter 3 0.2 s after the notice went,
# then Start 0.2 s after Table of Contents three times. Too long for the test command (about
# half an hour); run it by hand on a quiet machine:
#
#   bash bench/shell/realx11_long_walk.sh build/src/shell/quenlow [START-UPS PER DISPLAY, default 100]
#
# Prints the lost clicks, if any, and the figures; exits as the test does.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:?usage: realx11_long_walk.sh PROGRAM [START-UPS PER DISPLAY]}
startups=${2:-100}
started=$SECONDS
bash "$here/../../tests/shell/realx11_clicks.sh" "$program" "$startups"
status=$?
echo "took $((SECONDS - started)) s"
exit $status
