#!/bin/sh
# The real binary to the victory screen of Capture The Flower with computer pilots alone: four
# pilots, each its own team, fetch the flowers of the others home until a team reaches the score
# limit of 100 (four captures and more, a death costing 2). The victory screen names the team,
# and Enter leads back to the menu. Screenshots go into the build folder (capture_ai_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=capture_ai

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
computer_settings 100 1 2 3 4
computer_objective 5 capture 400
