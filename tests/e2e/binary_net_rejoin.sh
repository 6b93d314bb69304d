#!/bin/sh
# Coming back to a running match, in two real games driven by X key events: the client joins
# the host through a link the test can break or hold (tests/tools/valitys, port 9998), the host
# starts a match with computer pilots, and the link goes twice: broken for 5 s (both ends see
# their connection fail at once) and held for 12 s (nothing arrives; the host drops the silent
# client after 10 s and the computer flies its pilot). Each time the client says on screen that
# it is coming back, connects again, and its pilot is its own again; the match then plays on
# to the victory screen on both machines.
# Screenshots of every stage go into build/rejoin/.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/rejoin
valitys=$(dirname "$xprobe")/valitys
hostpid=
clientpid=
linkpid=

. "$(dirname "$0")/e2e_net_kit.sh"

fail()
{
    echo "FAIL: $*"
    for side in host client; do
        [ -f "$work/$side/out.txt" ] && { echo "--- $side stdout"; tail -40 "$work/$side/out.txt"; echo "--- $side stderr"; tail -20 "$work/$side/err.txt"; }
    done
    [ -f "$work/link.txt" ] && { echo "--- link"; cat "$work/link.txt"; }
    for p in "$hostpid" "$clientpid" "$linkpid"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done
    exit 1
}

if [ -z "$ZARNU_E2E_DISPLAY" ] && command -v xvfb-run >/dev/null; then
    ZARNU_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi
need_two_games
[ -x "$valitys" ] || fail "no $valitys (built with the tests)"
held=$(port_holders 9998) || fail "port 9998 is held by another program: $held"

work=$(mktemp -d /tmp/zarnu_rejoin_XXXXXX)
trap 'for p in "$hostpid" "$clientpid" "$linkpid"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
mkdir -p "$shots"
rm -f "$shots"/net_*.png
for side in host client; do
    game_folder "$side"
done
printf '127.0.0.1:9998' > "$work/client/lasthost.txt"

"$valitys" 9998 9999 600 > "$work/link.txt" 2>&1 &
linkpid=$!
waitfor "$work/link.txt" ready 10 || fail "the link did not start"

start_game host
hostpid=$game_pid
"$xprobe" size Zarnu 30 > /dev/null || fail "no host window"
hostwin=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
[ -n "$hostwin" ] || fail "xdotool does not see the host window"
start_game client
clientpid=$game_pid
clientwin=$(new_window "$hostwin") || fail "no client window"
x windowmove "$clientwin" 640 0
sleep 2
tap "$hostwin" Return
tap "$clientwin" Return
sleep 2

# Host: Host Multiplayer, one player here. Client: Join Multiplayer, connect to the link.
tap "$hostwin" Down
tap "$hostwin" Return
sleep 0.5
tap "$hostwin" Return
sleep 0.5
grep -q 'SDLNet_TCP_Open' "$work/host/out.txt" && fail "port 9999 is held by another program: the host could not listen"
taps "$clientwin" Down 2
tap "$clientwin" Return
sleep 0.5
tap "$clientwin" Return          # connect, to the host remembered in lasthost.txt
waitfor "$work/host/out.txt" 'brings 1 players: "client"' 15 || fail "the host never heard the client"
waitfor "$work/link.txt" 'connection 1' 5 || fail "the client did not come through the link"

# 200 credits (a match that outlasts both holds), death match with random ships, three computer pilots on the client's team.
tap "$hostwin" Down              # from "start game" to "settings"
tap "$hostwin" Return
tap "$hostwin" Down              # credits
taps "$hostwin" Left 2           # 250 -> 200
taps "$hostwin" Down 2
tap "$hostwin" Down              # exit
tap "$hostwin" Return
tap "$hostwin" Right
tap "$hostwin" Down
for slot in 2 3 4; do
    taps "$hostwin" Return 2
    tap "$hostwin" Down
done
tap "$hostwin" Left
taps "$hostwin" Up 3             # start game
tap "$hostwin" Return
waitfor "$work/host/out.txt" 'network match ready: 5 pilots' 40 || fail "the host did not finish the start handshake"
waitfor "$work/client/out.txt" 'network match ready: 5 pilots' 40 || fail "the client did not finish the start handshake"
waitfor "$work/host/out.txt" 'uudestaan pelaaja 4' 20 || fail "the host placed no pilots in the match"
sleep 2
shot "$clientwin" 01_client_match

# Until FILE has N lines matching PATTERN.
waitcount() { # waitcount FILE PATTERN N SECONDS
    i=0
    while [ "$(grep -c "$2" "$1" 2>/dev/null)" -lt "$3" ]; do
        i=$((i + 1)); [ $i -lt $(($4 * 10)) ] || return 1; sleep 0.1
    done
}
# Break or hold the link: the client says it is coming back, and keeps trying.
downs=0
link_down() { # link_down SIGNAL SECONDS NAME
    downs=$((downs + 1))
    kill -"$1" "$linkpid"
    waitcount "$work/link.txt" 'held\|broken' $downs 5 || fail "the link did not go down"
    sleep 2.5
    shot "$clientwin" "$3_client_held"
    shot "$hostwin" "$3_host_held"
    sleep $(($2 - 2))
    kill -USR2 "$linkpid"
}
link_down HUP 5 02
waitcount "$work/host/out.txt" 'rejoin: came back into its slots (connection 1)' 1 20 || fail "the client did not come back after the 5 s break"
waitcount "$work/client/out.txt" 'rejoined the match after' 1 10 || fail "the client did not say it came back"
grep -q 'connection to the host lost' "$work/client/out.txt" || fail "the client did not notice the broken link"
sleep 2
shot "$clientwin" 03_client_back
kill -0 "$clientpid" 2>/dev/null || fail "the client ended"

link_down USR1 12 04
waitcount "$work/host/out.txt" 'rejoin: lost; its slots are kept (connection 1)' 2 5 || fail "the host did not keep the silent client's slots"
waitcount "$work/client/out.txt" 'rejoined the match after' 2 20 || fail "the client did not come back after the 12 s hold"
sleep 2
shot "$clientwin" 05_client_back
shot "$hostwin" 05_host_back

waitfor "$work/host/out.txt" 'network match over: victoryd sent, winning team 2' 300 || fail "the host's match did not end with team 2's win"
waitfor "$work/client/out.txt" 'network match over: victoryd received, winning team 2' 20 || fail "the client did not show the host's result"
sleep 1
shot "$clientwin" 06_client_victory
grep -q 'rejoin given up' "$work/client/out.txt" && fail "the client gave up coming back"
tap "$clientwin" Return
tap "$hostwin" Return
sleep 1
quit_game "$hostpid" "$hostwin" || fail "Quit did not end game $hostpid"
quit_game "$clientpid" "$clientwin" || fail "Quit did not end game $clientpid"
wait "$hostpid" || fail "host exit status $?"
wait "$clientpid" || fail "client exit status $?"
hostpid=; clientpid=
echo "ok: screenshots in $shots"
