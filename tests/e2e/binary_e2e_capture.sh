#!/bin/sh
# The real binary to the victory screen of Capture The Flower: pilot 1 at the keyboard, flown
# by the test pilot through X key events, against a computer pilot on the other team. One
# capture (25 points) ends it at the lowest score limit (20); a death costs the team 2. The
# victory screen names the team, and Enter leads back to the menu. Screenshots go into the
# build folder (capture_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=capture

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
settings 2 2 200
flown_objective 5 capture
