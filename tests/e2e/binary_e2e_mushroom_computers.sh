#!/bin/sh
# The real binary to the victory screen of Eat The Mushroom with computer pilots alone: four
# pilots in two teams race for the mushroom until a team reaches the score limit of 100 (ten
# mushrooms and more, a death costing 1). The victory screen names the team, and Enter leads
# back to the menu. Screenshots go into the build folder (mushroom_ai_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=mushroom_ai

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
computer_settings 100 1 2 1 2
computer_objective 6 mushroom 200
