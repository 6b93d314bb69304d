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

# Pilot 1's record in the newest state line: "alive ship unusual", unusual being 0 for a ship
# that thrusts by pushing (not one flying at a set speed, nor one that flies by itself).
pilot1()
{
    tail -1 "$work/trace.txt" 2>/dev/null | awk '{ for (i = 1; i <= NF; i++) if ($i == "P") {
        printf "%d %d %d\n", $(i + 6) == 0, $(i + 7), $(i + 16) + $(i + 18) + $(i + 19); exit } }'
}

# Pilot 1's push of its own per simulated frame over the state lines FROM..TO, the median of the
# lines': the change of its velocity less the planet's pull, along its heading. Without thrust a
# ship's velocity changes by the pull alone (drag acts only while thrusting), so the push is 0
# but for a bounce; thrust pushes it along its heading every frame. The median leaves out the
# few frames of a bounce off a wall, an asteroid or the other ship.
push()
{
    sed -n "$1,$2p" "$work/trace.txt" | awk '{
        for (i = 1; i <= NF; i++) if ($i == "P") break
        vx = $(i + 3); vy = $(i + 4); k = $(i + 5) * 3.14159265 / 180
        if (NR > 1 && $2 > f) {
            n++
            d[n] = ((vx - px - gx * ($2 - f)) * cos(k) + (vy - py - gy * ($2 - f)) * sin(k)) / ($2 - f)
        }
        px = vx; py = vy; gx = $(i + 14); gy = $(i + 15); f = $2
    } END {
        for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (d[b] < d[a]) { t = d[a]; d[a] = d[b]; d[b] = t }
        printf "%.6f\n", n ? d[int((n + 1) / 2)] : 0
    }'
}

# thrusts KEY: holds KEY for a second on a live pilot 1 of an ordinary ship, three times, and
# sets thrust=yes when a hold pushed the ship along its heading by more than 0.0002 a frame,
# else thrust=no. A ship at rest thrusts by several times that; without thrust the push stays
# near 0.00005 (the lines' rounding). Later holds push less, as the drag of a thrusting ship
# grows with its speed. A dead pilot is waited for; an unusual ship is left for a new match
# (Escape, then Enter on the local menu's "Start With Random Ships").
thrusts()
{
    tries=0
    held=0
    pushed=0
    while [ $held -lt 3 ]; do
        tries=$((tries + 1))
        [ $tries -le 40 ] || fail "pilot 1 never flew an ordinary ship long enough to measure"
        set -- "$1" $(pilot1)
        if [ -z "$4" ]; then sleep 0.5; continue; fi
        if [ "$4" != 0 ]; then press Escape; sleep 1; press Return; sleep 2; continue; fi
        if [ "$2" != 1 ]; then sleep 0.5; continue; fi
        ship=$3
        from=$(wc -l < "$work/trace.txt")
        w=$(zwin); x keydown --window "$w" "$1"
        sleep 1
        x keyup --window "$(zwin)" "$1"
        to=$(wc -l < "$work/trace.txt")
        set -- "$1" $(pilot1)
        [ "$2" = 1 ] && [ "$3" = "$ship" ] && [ $((to - from)) -gt 20 ] || continue
        # The first and last lines may be from before the press and after the release.
        p=$(push $((from + 3)) $((to - 2)))
        echo "key $1 on ship $ship: its own push along the heading, a frame: $p"
        held=$((held + 1))
        awk -v p="$p" 'BEGIN { exit !(p > 0.0002) }' && pushed=$((pushed + 1))
        sleep 0.5
    done
    [ $pushed -ge 1 ] && thrust=yes || thrust=no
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
