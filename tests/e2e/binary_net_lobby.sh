#!/bin/sh
# Two real game processes on one virtual display, driven only by X key events: one hosts,
# the other joins 127.0.0.1 with a typed nickname; the host's lobby shows it, a chat line
# typed on each side reaches the other; the host sets up a short match with computer pilots
# and starts it, both pass the start handshake, play the match to the victory screen on both
# machines, and go back to the main menu.
# Screenshots of every stage go into build/net/. Both games write their debugging lines
# (ZARNU_DEBUG=1), which tell the stages of the lobby and the start handshake, and the
# extensions they agreed on: the client asks for 3 frames per write and gets its state so.
# ZARNU_E2E_PLAIN=host or client makes that side a game of the plain protocol
# (ZARNU_NET_PLAIN=1): no extension is agreed and the match plays the same.
game=$1; xprobe=$2; run=$3; build=$4
plain=${ZARNU_E2E_PLAIN:-}
shots=$build/net${plain:+_plain_$plain}
hostpid=
clientpid=

. "$(dirname "$0")/e2e_net_kit.sh"

fail()
{
    echo "FAIL: $*"
    for side in host client; do
        [ -f "$work/$side/out.txt" ] && { echo "--- $side stdout"; cat "$work/$side/out.txt"; echo "--- $side stderr"; cat "$work/$side/err.txt"; }
    done
    [ -n "$hostpid" ] && kill "$hostpid" 2>/dev/null
    [ -n "$clientpid" ] && kill "$clientpid" 2>/dev/null
    exit 1
}

if [ -z "$ZARNU_E2E_DISPLAY" ] && command -v xvfb-run >/dev/null; then
    ZARNU_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi
need_two_games

work=$(mktemp -d /tmp/zarnu_net_XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"
rm -f "$shots"/net_*.png
for side in host client; do
    game_folder "$side"
done

# The games' output is buffered; stdbuf keeps it line by line so the script can follow it.
cd "$work/host" || exit 1
plainhost=; plainclient=
[ "$plain" = host ] && plainhost=1
[ "$plain" = client ] && plainclient=1
ZARNU_NET_PLAIN=$plainhost ZARNU_DEBUG=1 SDL_AUDIODRIVER=dummy stdbuf -oL "$game" > out.txt 2> err.txt &
hostpid=$!
"$xprobe" size Zarnu 30 > /dev/null || fail "no host window"
hostwin=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
[ -n "$hostwin" ] || fail "xdotool does not see the host window"

cd "$work/client" || exit 1
ZARNU_NET_PLAIN=$plainclient ZARNU_DEBUG=1 SDL_AUDIODRIVER=dummy stdbuf -oL "$game" > out.txt 2> err.txt &
clientpid=$!
i=0
while :; do
    clientwin=$(xdotool search --onlyvisible --name '^Zarnu$' | grep -v "^$hostwin\$" | head -1)
    [ -n "$clientwin" ] && break
    i=$((i + 1)); [ $i -lt 100 ] || fail "no client window"; sleep 0.2
done
x windowmove "$clientwin" 640 0
sleep 2
# Both games open with the intro: Enter skips it.
tap "$hostwin" Return
tap "$clientwin" Return
sleep 2

# Host: Host Multiplayer, one player at this machine ("next").
tap "$hostwin" Down
sleep 0.5
shot "$hostwin" 00_host_mainmenu
tap "$hostwin" Return
sleep 0.5
shot "$hostwin" 01_host_players
tap "$hostwin" Return
sleep 0.5
shot "$hostwin" 02_host_lobby_empty
# Escape in the slot column leaves the lobby, as in the first column (it acted on row 15 of the
# first column: the chat screen); then the host comes back.
tap "$hostwin" Right
tap "$hostwin" Escape
sleep 1
shot "$hostwin" 02_host_lobby_left
d=$(differ "$shots/net_00_host_mainmenu.png" "$shots/net_02_host_lobby_left.png")
[ "$d" -lt 20000 ] 2>/dev/null || fail "Escape in the slot column did not leave the lobby ($d pixels from the main menu)"
tap "$hostwin" Return
sleep 0.5
tap "$hostwin" Return
sleep 0.5
shot "$hostwin" 02_host_lobby_again
# Taken between the check and the host's start: the host ends with the error.
grep -q 'SDLNet_TCP_Open' "$work/host/out.txt" && fail "port 9999 is held by another program: the host could not listen"

# Client: Join Multiplayer with no host yet: "connect" must show an error and lead back to
# the join menu.
taps "$clientwin" Down 2
tap "$clientwin" Return
sleep 0.5
tap "$clientwin" Return          # connect, with an empty host text
sleep 0.5
shot "$clientwin" 03_join_no_host
kill -0 "$clientpid" 2>/dev/null || fail "the client ended on an empty host"
tap "$clientwin" Return          # press enter to continue..
sleep 0.5
# Back in the join menu, on "connect": type the host, the nickname, connect.
shot "$clientwin" 03_join_menu
taps "$clientwin" Up 4           # connect -> change ip
tap "$clientwin" Return
typ "$clientwin" "127.0.0.1"
shot "$clientwin" 04_join_ip_typed
tap "$clientwin" Return
taps "$clientwin" Down 3         # change nicknames
tap "$clientwin" Return
tap "$clientwin" Return          # nick 1
typ "$clientwin" "Pilotti"
shot "$clientwin" 05_nick_typed
tap "$clientwin" Return
tap "$clientwin" Escape          # saves and goes back
tap "$clientwin" Down            # connect
tap "$clientwin" Return
waitfor "$work/host/out.txt" 'brings 1 players: "Pilotti"' 10 || fail "the host never heard the client's nickname"
sleep 1
shot "$hostwin" 06_host_lobby_with_client
shot "$clientwin" 07_client_lobby
[ "$(tr -d '\0' < "$work/client/lasthost.txt")" = "127.0.0.1" ] || fail "lasthost.txt does not hold the typed host"

# Chat: the host writes first, then the client.
taps "$hostwin" Down 2
tap "$hostwin" Return            # chat
tap "$hostwin" Return            # write
typ "$hostwin" "hello from host"
tap "$hostwin" Return
waitfor "$work/client/out.txt" 'chat: host      :hello from host;' 10 || fail "the host's chat line did not reach the client"
tap "$clientwin" Down
tap "$clientwin" Return          # chat
tap "$clientwin" Return          # write
typ "$clientwin" "hi from client"
tap "$clientwin" Return
waitfor "$work/host/out.txt" 'chat from 1: Pilotti   :hi from client;' 10 || fail "the client's chat line did not reach the host"
sleep 1
shot "$hostwin" 08_host_chat
shot "$clientwin" 09_client_chat

# The host leaves the chat and starts; the client is still in its chat screen.
tap "$hostwin" Escape            # stop writing
tap "$hostwin" Escape            # leave the chat
tap "$clientwin" Escape          # the client back in its lobby too
sleep 0.5
# A short match: 25 credits, death match with random ships, three computer pilots on the
# client's team. The host's idle pilot, alone on its team, is soon out of credits (hunted, or
# pulled into the planet); then both machines show who won.
tap "$hostwin" Up                # from "chat" to "settings"
tap "$hostwin" Return
tap "$hostwin" Down              # credits
taps "$hostwin" Left 9           # 250 -> 25
taps "$hostwin" Down 2           # game mode: death match with random ships, as it starts
shot "$hostwin" 10_host_settings
tap "$hostwin" Down              # exit
tap "$hostwin" Return
tap "$hostwin" Right             # the slots column, on the row it left: slot 1
tap "$hostwin" Down              # slot 2
for slot in 2 3 4; do
    taps "$hostwin" Return 2     # open -> closed -> cpu
    tap "$hostwin" Down
done
tap "$hostwin" Left              # back to the first column (on "exit")
taps "$hostwin" Up 3             # start game
sleep 0.5
shot "$hostwin" 11_host_before_start
tap "$hostwin" Return
# A loaded machine (the whole suite at once) can take a while over the three steps.
waitfor "$work/host/out.txt" 'network match ready: 5 pilots' 40 || { tail -5 "$work/host/out.txt"; tail -5 "$work/client/out.txt"; fail "the host did not finish the start handshake"; }
waitfor "$work/client/out.txt" 'network match ready: 5 pilots' 40 || { tail -5 "$work/client/out.txt"; fail "the client did not finish the start handshake"; }
grep -q 'tiimit saatu lopullisesti' "$work/client/out.txt" || fail "the client never had the final lobby state"
grep -q 'sanottiin 1:lle:"kaikki kunnossa;"' "$work/host/out.txt" || fail "the host never said all is well"

# The start runs the match: the host places every pilot and streams the state, the client
# draws it.
waitfor "$work/host/out.txt" 'uudestaan pelaaja 4' 20 || fail "the host placed no pilots in the match"
sleep 2
shot "$hostwin" 12_host_match
shot "$clientwin" 13_client_match
kill -0 "$hostpid" 2>/dev/null || fail "the host ended during the match"
kill -0 "$clientpid" 2>/dev/null || fail "the client ended during the match"
waitfor "$work/host/out.txt" 'network match over: victoryd sent, winning team 2' 200 || fail "the host's match did not end with team 2's win"
waitfor "$work/client/out.txt" 'network match over: victoryd received, winning team 2' 20 || fail "the client did not show the host's result"
sleep 1
shot "$hostwin" 14_host_victory
shot "$clientwin" 15_client_victory

# Enter leaves both victory screens: the host's lobby ends, the client goes back to the menus;
# both are in the main menu, where Escape picks Quit (a key that met the other window while
# the first game closed is sent again).
tap "$clientwin" Return
tap "$hostwin" Return
sleep 1
shot "$hostwin" 16_host_after
shot "$clientwin" 17_client_after
quit_game "$hostpid" "$hostwin" || fail "Quit did not end game $hostpid"
quit_game "$clientpid" "$clientwin" || fail "Quit did not end game $clientpid"
wait "$hostpid" || fail "host exit status $?"
wait "$clientpid" || fail "client exit status $?"
hostpid=; clientpid=
grep -q 'received [0-9]* bytes gamedata' "$work/client/out.txt" || fail "the client received no match state"
# The send rate: asked and granted between two games of ours, so about a third of the state
# messages carry the pilot records; never with a plain game on either side.
counts=$(sed -n 's/^state messages \([0-9]*\), \([0-9]*\) of them with the pilot records$/\1 \2/p' "$work/client/out.txt" | tail -1)
[ -n "$counts" ] || fail "the client did not count its state messages"
total=${counts% *}; carried=${counts#* }
if [ -z "$plain" ]; then
    grep -q 'connection 1: extensions 0x[0-9a-f]*, 3 frames per write' "$work/host/out.txt" || fail "the host never granted the client's send rate"
    grep -q 'host: extensions 0x[0-9a-f]*, asking 3 frames per write' "$work/client/out.txt" || fail "the client never asked for a send rate"
    [ $((carried * 2)) -lt "$total" ] || fail "with the send rate $carried of $total state messages carried the pilot records"
else
    grep -q 'frames per write' "$work/host/out.txt" "$work/client/out.txt" && fail "a send rate was agreed with a plain $plain"
    [ "$carried" = "$total" ] || fail "from a plain exchange only $carried of $total state messages carried the pilot records"
fi
echo "state messages $total, with the pilot records $carried"
echo "ok: screenshots in $shots"
