#!/bin/sh
# zarnu-server with two real games joining it by keys: one types "127.0.0.1", the other
# "127.0.0.1:9999"; both are greeted, chat, type "/ready" during the countdown and play the
# credit match to the victory screen; the server logs the winners and opens its lobby again,
# one game joins again and sees the new lobby, and SIGTERM stops the server with status 0
# while that game is in its lobby (it goes back to its menus).
# The games print the lobby and handshake stages the script follows (ZARNU_DEBUG=1).
# Screenshots of every stage go into build/net/ (net_server_*.png).
game=$1; xprobe=$2; run=$3; build=$4
server=$run/zarnu-server
shots=$build/net
serverpid=
apid=
bpid=

. "$(dirname "$0")/e2e_net_kit.sh"

fail()
{
    echo "FAIL: $*"
    echo "--- server"; cat "$work/server.txt" 2>/dev/null
    for side in alpha beta; do
        [ -f "$work/$side/out.txt" ] && { echo "--- $side stdout"; tail -40 "$work/$side/out.txt"; echo "--- $side stderr"; cat "$work/$side/err.txt"; }
    done
    for p in $serverpid $apid $bpid; do kill "$p" 2>/dev/null; done
    exit 1
}

own_display "$0" "$@"
need_two_games

work=$(mktemp -d /tmp/zarnu_server_XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"
rm -f "$shots"/net_server_*.png
game_folder alpha
game_folder beta

# The server runs with no display and no sound device: one computer pilot on a team of its
# own, one credit each (a pilot that dies is out), a start at two humans after a long
# countdown that "/ready" from both cuts short.
(cd "$work" && env -u DISPLAY "$server" --max-players 3 --computers 1 --teams 1,1,2 --mode random-ships \
    --credits 1 --fps 200 --start-humans 2 --countdown 120 --greeting "hello pilots" > server.txt 2> server_err.txt) &
serverpid=$!
waitfor "$work/server.txt" 'listening: port 9999' 10 || fail "the server is not listening"
# The subshell's child is the server itself.
spid=$(pgrep -P "$serverpid" -x zarnu-server || echo "$serverpid")

start_game alpha
apid=$game_pid
awin=$(new_window) || fail "no window of alpha"
start_game beta
bpid=$game_pid
bwin=$(new_window "$awin") || fail "no window of beta"
x windowmove "$bwin" 640 0
sleep 2
tap "$awin" Return                # the intros
tap "$bwin" Return
sleep 2

# Join Multiplayer, "change ip", the address typed, then connect (four rows down).
join_by_keys() { # join_by_keys WINDOW ADDRESS
    taps "$1" Down 2
    tap "$1" Return
    sleep 0.5
    taps "$1" Up 4
    tap "$1" Return
    typ "$1" "$2"
    tap "$1" Return
    taps "$1" Down 4
    tap "$1" Return
}
join_by_keys "$awin" "127.0.0.1"
waitfor "$work/server.txt" 'join: connection 1 127.0.0.1:[0-9]*: "alpha"' 15 || fail "the server did not log alpha's join"
join_by_keys "$bwin" "127.0.0.1:9999"
waitfor "$work/server.txt" 'join: connection 2 127.0.0.1:[0-9]*: "beta"' 15 || fail "the server did not log beta's join"
[ "$(tr -d '\0' < "$work/beta/lasthost.txt")" = "127.0.0.1:9999" ] || fail "lasthost.txt does not keep the typed host:port"
waitfor "$work/alpha/out.txt" 'chat: server    :hello pilots;' 10 || fail "alpha was not greeted"
waitfor "$work/beta/out.txt" 'chat: server    :hello pilots;' 10 || fail "beta was not greeted"
waitfor "$work/server.txt" 'say: the match starts in 120 s' 10 || fail "two humans did not start the countdown"
waitfor "$work/beta/out.txt" 'chat: server    :the match starts in 120 s' 10 || fail "the countdown was not announced in chat"
sleep 1
shot "$awin" server_01_alpha_lobby
shot "$bwin" server_02_beta_lobby

# Chat: alpha writes to beta, then both say they are ready; the second "/ready" starts.
chat_line() { # chat_line WINDOW TEXT (from the lobby's first row: chat, write, the line)
    tap "$1" Down
    tap "$1" Return
    tap "$1" Return
    typ "$1" "$2"
    tap "$1" Return
}
chat_line "$awin" "hello from alpha"
waitfor "$work/beta/out.txt" 'chat: alpha     :hello from alpha;' 10 || fail "alpha's chat line did not reach beta"
waitfor "$work/server.txt" 'chat: connection 1 "alpha": hello from alpha' 5 || fail "the server did not log the chat"
typ "$awin" "/ready"
tap "$awin" Return
waitfor "$work/server.txt" 'say: alpha is ready' 10 || fail "alpha's /ready was not heard"
shot "$awin" server_03_alpha_chat
chat_line "$bwin" "/ready"
waitfor "$work/server.txt" 'say: everyone is ready: the match starts' 10 || fail "/ready from both did not start the match"
waitfor "$work/server.txt" 'start: match 1, death match with random ships, credits 1, 200 fps, 3 pilots' 40 ||
    fail "the server did not finish the start handshake"
for side in alpha beta; do
    waitfor "$work/$side/out.txt" 'network match ready: 3 pilots' 40 || fail "$side did not finish the start handshake"
done
sleep 2
shot "$awin" server_04_alpha_match
shot "$bwin" server_05_beta_match

# The idle humans die once each, or the computer does: the match ends on both games.
waitfor "$work/server.txt" 'end: match 1 after [0-9.]* s: \(team [0-9]* won: .*\|nobody won\)$' 240 || fail "the match did not end with a winner in the log"
for side in alpha beta; do
    waitfor "$work/$side/out.txt" 'network match over: victoryd received' 20 || fail "$side did not show the victory"
done
grep -q 'figures: match 1: frames [1-9][0-9]*, late [0-9]*, sent [1-9][0-9]* bytes' "$work/server.txt" ||
    fail "no figures of the match"
sleep 1
shot "$awin" server_06_alpha_victory
shot "$bwin" server_07_beta_victory
waitfor "$work/server.txt" 'lobby: open for match 2' 10 || fail "the server did not open its lobby again"

# Enter leaves both victory screens, back to the main menus.
tap "$awin" Return
tap "$bwin" Return
sleep 1
shot "$awin" server_08_alpha_menu
shot "$bwin" server_09_beta_menu
kill -0 "$apid" 2>/dev/null && kill -0 "$bpid" 2>/dev/null || fail "a game ended after the match"

# Alpha joins again: the join menu remembers the host and opens on "connect".
tap "$awin" Return
sleep 0.5
tap "$awin" Return
waitfor "$work/server.txt" 'join: connection 1 127.0.0.1:[0-9]*: "alpha"' 15 || fail "no join line"
[ "$(grep -c 'join: connection 1 127.0.0.1:[0-9]*: "alpha"' "$work/server.txt")" -eq 2 ] ||
    fail "alpha's second join was not logged"
sleep 1
shot "$awin" server_10_alpha_lobby_again

# SIGTERM: the server tells its client it is going, and stops with status 0.
kill -TERM "$spid"
wait "$serverpid"
status=$?
serverpid=
[ "$status" -eq 0 ] || fail "the server's exit status after SIGTERM was $status"
grep -q 'stop: in the lobby' "$work/server.txt" || fail "the server did not log its stop"
[ -s "$work/server_err.txt" ] && fail "the server wrote errors: $(cat "$work/server_err.txt")"
sleep 1
shot "$awin" server_11_alpha_after_stop
kill -0 "$apid" 2>/dev/null || fail "alpha ended when the server stopped"

quit_game "$apid" "$awin" || fail "Quit did not end alpha"
quit_game "$bpid" "$bwin" || fail "Quit did not end beta"
wait "$apid" || fail "alpha exit status $?"
wait "$bpid" || fail "beta exit status $?"
apid=; bpid=
echo "ok: screenshots in $shots"
cat "$work/server.txt"
