#!/bin/sh
# The real binary to the victory screen of Eat The Mushroom: pilot 1 at the keyboard, flown by
# the test pilot through X key events, against a computer pilot on the other team. Two
# mushrooms (10 points each) end it at the lowest score limit (20); a death costs the team 1.
# The victory screen names the team, and Enter leads back to the menu. Screenshots go into the
# build folder (mushroom_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=mushroom

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
settings 2 2 200
flown_objective 6 mushroom
