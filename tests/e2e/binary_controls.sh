#!/bin/sh
# The real binary, by X key events: the controls screen from the settings menu gives pilot 1's
# thrust to E (pressed on the screen), a match is flown with E (the state line shows the ship
# speeding up while E is held), and after a restart the binding is kept: E still thrusts, the
# Up arrow no longer does (it still moves the menus). Screenshots go into the build folder
# (controls_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=controls

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# Pilot 1 at the keys, pilot 2 a computer on the same team (it leaves pilot 1 alone).
settings 1 2
ZARNU_TRACE=$work/trace.txt
export ZARNU_TRACE

# Pilot 1's record in the newest state line: "alive ship flies-by-itself".
pilot1()
{
    tail -1 "$work/trace.txt" 2>/dev/null | awk '{ for (i = 1; i <= NF; i++) if ($i == "P") {
        printf "%d %d %d\n", $(i + 6) == 0, $(i + 7), $(i + 18) + $(i + 19); exit } }'
}

# Pilot 1's push of its own over the state lines FROM..TO: the change of its velocity less the
# planet's pull summed over the simulated frames, along its heading. Without thrust a ship's
# velocity changes by the pull alone (drag acts only while thrusting); thrust pushes it along
# the heading.
push()
{
    sed -n "$1,$2p" "$work/trace.txt" | awk '{
        for (i = 1; i <= NF; i++) if ($i == "P") break
        vx = $(i + 3); vy = $(i + 4); k = $(i + 5) * 3.14159265 / 180
        if (NR == 1) { x0 = vx; y0 = vy } else { gx += $(i + 14) * ($2 - f); gy += $(i + 15) * ($2 - f) }
        f = $2
    } END { printf "%.4f\n", ((vx - x0 - gx) * cos(k) + (vy - y0 - gy) * sin(k)) }'
}

# thrusts KEY: holds KEY for 1.5 s on a live pilot 1 of an ordinary ship (one that does not fly
# by itself, and no other key held) and sets thrust=yes when the ship pushed itself along its
# heading by more than 0.05 (a thrust of 1.5 s gives about 0.15), else thrust=no. A pilot that
# died, or a ship flying by itself, is waited out (a respawn brings a new random ship).
thrusts()
{
    tries=0
    while :; do
        tries=$((tries + 1))
        [ $tries -le 40 ] || fail "pilot 1 never flew an ordinary ship long enough to measure"
        set -- "$1" $(pilot1)
        if [ "$2" != 1 ] || [ "$4" != 0 ]; then sleep 0.5; continue; fi
        ship=$3
        from=$(wc -l < "$work/trace.txt")
        w=$(zwin); x keydown --window "$w" "$1"
        sleep 1.5
        x keyup --window "$(zwin)" "$1"
        to=$(wc -l < "$work/trace.txt")
        set -- "$1" $(pilot1)
        [ "$2" = 1 ] && [ "$3" = "$ship" ] && [ $((to - from)) -gt 20 ] || continue
        p=$(push $((from + 1)) "$to")
        echo "key $1 on ship $ship: its own push along the heading in 1.5 s: $p"
        awk -v p="$p" 'BEGIN { exit !(p > 0.05) }' && thrust=yes || thrust=no
        return
    done
}

# The controls screen from the main menu's settings; returns to the main menu.
to_controls()
{
    taps Down 3                        # Settings
    press Return
    shot "$1_settings" $new
    taps Up 5                          # wraps past "Apply, Save and Exit Menu" to "Controls"
    press Return
    shot "$1_controls" $new
    [ "$(red_text "$name")" -gt 3000 ] || fail "no controls screen"
}

start_game
skip_intro intro
shot mainmenu $new
to_controls first
press Return                       # Enter on pilot 1's thrust: waits for the new input
shot waiting 300
tap e
shot bound 300
press Escape                       # back: saved
shot back_in_settings $new
press Escape                       # the settings apply, save and leave
shot back_in_mainmenu $new
taps Up 3                          # from Settings to Local Game
grep -qx "pilot 1 thrust = e" controls.txt || { cat controls.txt; fail "controls.txt lacks pilot 1 thrust = e"; }
grep -qx "pilot 2 thrust = w" controls.txt || { cat controls.txt; fail "pilot 2 lost its default thrust"; }

press Return                       # Local Game
shot localmenu $new
press Return                       # Start With Random Ships
shot match $new
thrusts e
[ "$thrust" = yes ] || fail "E does not thrust after binding it"
shot flown_with_e 0
press Escape
shot interrupted $new
press Escape                       # Exit Menu
shot mainmenu_again $new
press Escape                       # Quit
wait_exit

# A new run: the binding is read back.
rm -f "$work/trace.txt"
last=
start_game
skip_intro intro2
shot mainmenu2 $new
to_controls second
press Escape
shot back_in_settings2 $new
press Escape
shot back_in_mainmenu2 $new
taps Up 3
press Return                       # Local Game
shot localmenu2 $new
press Return
shot match2 $new
thrusts Up
[ "$thrust" = no ] || fail "the Up arrow still thrusts after pilot 1's thrust moved to E"
thrusts e
[ "$thrust" = yes ] || fail "E does not thrust after a restart"
press Escape
shot interrupted2 $new
press Escape
shot mainmenu3 $new
press Escape
wait_exit
grep -qx "pilot 1 thrust = e" controls.txt || fail "controls.txt changed on the way"
grep -q "controls.txt" out.txt && { cat out.txt; fail "the saved controls file was reported damaged"; }
echo "ok: screenshots in $shots"
