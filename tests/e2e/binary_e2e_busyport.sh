#!/bin/sh
# The real binary when the game's port is held by another program: "Host Multiplayer" says so
# on the screen and the main menu comes back with the game still running; a join that fails
# is said the same way and leads back to the join menu. Screenshots: build/e2e/busyport_*.png.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=busyport

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
settings 2

# Another program listens on 9999 (the fake host with its queue full). If one already does,
# the port is just as busy.
valehost=$(dirname "$xprobe")/valehost
[ -x "$valehost" ] || fail "no $valehost (built with the tests)"
"$valehost" jono 9999 120 > hold.txt 2>&1 &
holder=$!
i=0
while ! grep -q ready hold.txt && kill -0 $holder 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
trap 'kill $holder 2>/dev/null; rm -rf "$work"' EXIT

start_game
skip_intro intro
shot mainmenu $new
mainmenu=$name
tap Down                           # Host Multiplayer
shot host_selected 0
hostsel=$name
press Return
shot port_busy $new
grep -qx "cannot host: port 9999 is in use" err.txt || fail "the busy port was not said"
# The message stands for a few seconds, then the main menu is back and the game runs on.
back_at back_in_mainmenu "$hostsel"
kill -0 "$pid" 2>/dev/null || fail "the game ended"

# Join with no host typed: the join fails, is said, and the join menu comes back.
tap Down                           # Join Multiplayer
press Return
shot joinmenu $new
joinmenu=$name
press Return                       # connect
shot join_failed $new
grep -qx "cannot join: no host given" err.txt || fail "the failed join was not said"
back_at back_in_joinmenu "$joinmenu"
press Escape                       # exit: the main menu
shot mainmenu_again $new
press Escape                       # Quit
wait_exit
echo "ok: screenshots in $shots"
