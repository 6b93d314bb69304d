#!/bin/sh
# Joining a host that misbehaves, in the real binary by key events: a host whose listening
# queue is full (the connect gets no answer) and a host that says "game started;" and then
# goes quiet. Each wait shows its screen with "escape leaves": Escape leaves it at once, and
# left alone it ends at its time limit with a message on screen.
# Screenshots of every stage go into build/join_faults/.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/join_faults
prefix=join
valehost=$(dirname "$xprobe")/valehost
fakepid=

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
[ -x "$valehost" ] || fail "no $valehost (built with the tests)"
held=$(port_holders 9999) || fail "port 9999 is held by another program: $held"
make_work
trap '[ -n "$fakepid" ] && kill "$fakepid" 2>/dev/null; rm -rf "$work"' EXIT
printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n[]\r\n' > sets.txt
printf '127.0.0.1' > lasthost.txt

# fake MODE: a misbehaving host on the game's port, listening once it says so.
fake()
{
    [ -n "$fakepid" ] && { kill "$fakepid" 2>/dev/null; wait "$fakepid" 2>/dev/null; }
    : > "$work/fake_$1.txt"
    "$valehost" "$1" 9999 120 > "$work/fake_$1.txt" 2>&1 &
    fakepid=$!
    i=0
    until grep -q ready "$work/fake_$1.txt"; do
        i=$((i + 1)); [ $i -lt 50 ] || fail "the fake host did not start: $(cat "$work/fake_$1.txt")"
        sleep 0.1
    done
}
# Seconds since the epoch, to time the waits.
now() { date +%s; }

start_game
skip_intro intro
shot mainmenu $new
taps Down 2                       # Join Multiplayer
shot mainmenu_join 200
mainmenu=$name
press Return
shot joinmenu $new                # on "connect", the host read from lasthost.txt
joinmenu=$name

# 1. Nobody answers the connect: the window keeps drawing "connecting..", Escape leaves.
fake jono
press Return
shot connecting $new
sleep 1.5
shot connecting_still 0
[ "$(differ "$joinmenu" "$name")" -ge "$new" ] || fail "the connect wait does not show its own screen"
t0=$(now)
press Escape
back_at connect_left "$mainmenu"  # back in the main menu, as after a failed join
[ $(( $(now) - t0 )) -le 5 ] || fail "Escape took $(( $(now) - t0 )) s to leave the connect"
# Left alone, it gives up after a few seconds with the reason on screen.
press Return
shot joinmenu_again $new
t0=$(now)
press Return
shot connecting_again $new
shot connect_timed_out 3000       # "no answer from 127.0.0.1 in 5 seconds"
waited=$(( $(now) - t0 ))
[ "$waited" -ge 4 ] && [ "$waited" -le 12 ] || fail "the connect gave up after $waited s, not about 5"
press Return                      # press enter to continue..
back_at connect_back_to_joinmenu "$joinmenu"  # a join that failed leads back to the join menu

# 2. The host says "game started;" and nothing more: Escape leaves the start.
fake hiljainen
press Return                      # connect, from the join menu
i=0
until grep -q "alku huomattu" "$work/fake_hiljainen.txt"; do
    i=$((i + 1)); [ $i -lt 100 ] || fail "the game never answered the start signal"
    sleep 0.1
done
sleep 1
shot start_waiting 0
startpic=$name
[ "$(differ "$joinmenu" "$name")" -ge "$new" ] || fail "the start wait does not show its own screen"
t0=$(now)
press Escape
i=0
until grep -q "closed after" "$work/fake_hiljainen.txt"; do
    i=$((i + 1)); [ $i -lt 50 ] || fail "Escape did not leave the start (still connected after 5 s)"
    sleep 0.1
done
shot start_left $new              # the main menu
[ $(( $(now) - t0 )) -le 5 ] || fail "Escape took $(( $(now) - t0 )) s to leave the start"

# 3. The same host left alone: the start gives up after 10 quiet seconds and says so.
fake hiljainen
press Return                      # Join Multiplayer
shot joinmenu3 $new
t0=$(now)
press Return                      # connect
i=0
until grep -q "alku huomattu" "$work/fake_hiljainen.txt"; do
    i=$((i + 1)); [ $i -lt 100 ] || fail "the game never answered the second start signal"
    sleep 0.1
done
sleep 1
grab "$work/w.png"
i=0
until [ "$(differ "$startpic" "$work/w.png")" -ge 3000 ] 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 100 ] || fail "the start did not give up within 25 s"
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the start"
    sleep 0.2
    grab "$work/w.png"
done
waited=$(( $(now) - t0 ))
[ "$waited" -ge 9 ] && [ "$waited" -le 20 ] || fail "the start gave up after $waited s, not about 10"
shot start_timed_out 0            # "the host did not start the match"
press Return
shot start_back_to_menu $new
kill "$fakepid" 2>/dev/null; fakepid=

press Escape                      # Quit
wait_exit
echo "ok: screenshots in $shots"
