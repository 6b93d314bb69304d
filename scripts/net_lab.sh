#!/bin/sh
# The link lab: a host and a client of the real game, each in its own network namespace with its
# own virtual display, joined through an emulated link (vde_switch + wirefilter for delay, jitter
# and a bandwidth cap; nftables in the client's namespace for loss and cuts). For each condition
# the host sets up a 16-pilot match (the client's pilot and 14 computer pilots beside its own),
# the client's pilot thrusts in bursts, and one row is printed:
#   down/up B/s   bytes a second the client's link carried each way (frames with their headers)
#   gap max       the longest wait between two state messages at the client, ms (and how many
#                 waits were over 50 ms)
#   freeze max    the longest time the client's picture showed no movement, ms
#   age p50/p95   how old the newest state in a drawn picture was: drawn time minus the time the
#                 host sent it, ms
#   shown p95     the same, less the frames the picture was carried on past that state
#                 (10 ms each): the age of the moment the picture shows
#   thrust p50    own thrust key down to the first drawn picture with the own ship's flame, ms
#   jump p99      the own ship's move between two pictures, 99th percentile, in hundredths of an
#                 arena unit (moves of 20 units and more, respawns, left out): how much it snaps
#   outage        for a cut: ms from the link's return to a picture no older than the delay
#                 + 100 ms, whether the client came back over a new connection (rejoined), and
#                 whether it was still in the match at the end
# It runs outside CI: it needs root, installs what scripts/lab_packages.txt lists, and takes
# about a minute per condition. The games write their traces (ZARNU_NETLAB) and output into a
# work folder that is kept when ZARNU_LAB_KEEP=1.
# Usage: scripts/net_lab.sh [condition ...]    (after scripts/build.sh; default: all)
#        scripts/net_lab.sh --report FOLDER    (the table again from a kept work folder)
#   ZARNU_LAB_SECS=30  seconds measured per condition (a cut adds its own length and 10 s)
# Conditions: direct d20 d50 d100 loss1 loss5 bw256 cut5 cut30
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZARNU_BUILD:-$top/build}
secs=${ZARNU_LAB_SECS:-30}
[ "$(id -u)" = 0 ] || { echo "the link lab needs root (network namespaces)"; exit 1; }
[ -x "$build/run/zarnu" ] || { echo "no game in $build/run: run scripts/build.sh first"; exit 1; }
missing=
for c in vde_switch wirefilter nft ip xvfb-run xdotool; do command -v $c >/dev/null || missing=1; done
if [ -n "$missing" ]; then
    apt-get install -y $(grep -v '^#' "$top/scripts/lab_packages.txt") >/dev/null || exit 1
fi

# name    one-way delay ms, jitter ms, loss %, bandwidth bytes/s (0: none), cut s
conditions='direct 0 0 0 0 0
d20 20 5 0 0 0
d50 50 10 0 0 0
d100 100 20 0 0 0
loss1 50 10 1 0 0
loss5 50 10 5 0 0
bw256 20 5 0 32000 0
cut5 20 5 0 0 5
cut30 20 5 0 0 30'
chosen="$*"

root=$(mktemp -d /tmp/zarnu_lab_XXXXXX)
[ "${ZARNU_LAB_KEEP:-0}" = 1 ] || trap 'rm -rf "$root"' EXIT
echo "work folder: $root"

# One condition, run inside a network namespace of its own (the middle of the link), so the
# machine's own network is never touched.
cat > "$root/condition.sh" <<'CONDITION'
set -u
name=$1 delay=$2 jitter=$3 loss=$4 band=$5 cut=$6 secs=$7 build=$8 dir=$9
h=zlab_h_$$ c=zlab_c_$$
pids=
cleanup() {
    for p in $pids; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null; done
    ip netns del $h 2>/dev/null; ip netns del $c 2>/dev/null
}
trap cleanup EXIT
ip link set lo up
ip netns add $h && ip netns add $c || exit 1
ip link add vh type veth peer name eth0 netns $h
ip link add vc type veth peer name eth0 netns $c
ip tuntap add dev tapa mode tap
ip tuntap add dev tapb mode tap
ip link add bra type bridge
ip link add brb type bridge
ip link set vh master bra; ip link set tapa master bra
ip link set vc master brb; ip link set tapb master brb
for l in vh vc tapa tapb bra brb; do ip link set $l up; done
ip -n $h addr add 10.29.0.1/24 dev eth0; ip -n $h link set eth0 up; ip -n $h link set lo up
ip -n $c addr add 10.29.0.2/24 dev eth0; ip -n $c link set eth0 up; ip -n $c link set lo up
# The hub carries tap A; the wire filter joins it to tap B and delays both directions.
vde_switch --daemon --hub --tap tapa --sock "$dir/vde" --pidfile "$dir/vde.pid" </dev/null >"$dir/vde.log" 2>&1
sleep 0.5
wf="-d $delay+$jitter"
[ "$delay" = 0 ] && wf=""
[ "$band" != 0 ] && wf="$wf -b $band"
setsid -f sh -c "echo \$\$ > '$dir/wf.pid'; sleep infinity | wirefilter -v '$dir/vde':tap://tapb $wf >'$dir/wf.log' 2>&1"
sleep 1
pids="$(cat "$dir/vde.pid") $(cat "$dir/wf.pid")"
ip netns exec $c nft -f - <<NFT
table inet lab {
    chain loss_in { type filter hook input priority 0; }
    chain loss_out { type filter hook output priority 0; }
    chain cut_in { type filter hook input priority 1; }
    chain cut_out { type filter hook output priority 1; }
}
NFT
if [ "$loss" != 0 ]; then
    ip netns exec $c nft add rule inet lab loss_in numgen random mod 100 '<' $loss drop
    ip netns exec $c nft add rule inet lab loss_out numgen random mod 100 '<' $loss drop
fi
ping=$(ip netns exec $c ping -c 3 -i 0.3 -q 10.29.0.1 2>/dev/null | tail -1 | cut -d/ -f5)
echo "round trip before the match: ${ping:-none} ms" > "$dir/ping.txt"

for side in host client; do
    mkdir -p "$dir/$side"
    for f in textures sounds musics icon.bmp; do ln -s "$build/run/$f" "$dir/$side/$f"; done
    cp "$build/run/zarnu" "$dir/$side/zarnu"
    printf 'screenwidth=640;\r\nscreenheight=480;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > "$dir/$side/sets.txt"
    printf 'credits=9000;\r\nfps=100;\r\nplayers=2;\r\ncammode=0;\r\ndetail=0;\r\nnick1=%s;\r\n[]\r\n' "lab$side" >> "$dir/$side/sets.txt"
done
printf '10.29.0.1' > "$dir/client/lasthost.txt"

# The drivers: each game on its own display, keys by xdotool to its only window.
cat > "$dir/kit.sh" <<'KIT'
x() { xdotool "$@" 2>/dev/null; }
win() { xdotool search --onlyvisible --name '^Zarnu$' 2>/dev/null | head -1; }
tap() { w=$(win); x windowfocus "$w"; x keydown --window "$w" "$1"; sleep 0.15; x keyup --window "$w" "$1"; sleep 0.2; }
taps() { n=$2; while [ "$n" -gt 0 ]; do tap "$1"; n=$((n - 1)); done; }
shot() { import -window root "$d/$1.png" 2>/dev/null; }
waitfor() { i=0; while ! grep -q "$2" "$1" 2>/dev/null; do i=$((i + 1)); [ $i -lt $(($3 * 10)) ] || return 1; sleep 0.1; done; }
start() {
    cd "$1" || exit 1
    ZARNU_DEBUG=1 ZARNU_NETLAB="$1/trace.txt" SDL_AUDIODRIVER=dummy stdbuf -oL ./zarnu > out.txt 2> err.txt &
    echo $! > game.pid
    i=0; while [ -z "$(win)" ] && [ $i -lt 100 ]; do sleep 0.2; i=$((i + 1)); done
    sleep 2
    tap Return; sleep 2      # the intro
}
KIT
cat > "$dir/host.sh" <<'HOST'
. "$1/kit.sh"; d=$1/host
start "$d"
tap Down; tap Return; sleep 0.5; tap Return; sleep 0.5    # Host Multiplayer, one player here
touch "$d/lobby"
shot lobby
waitfor "$d/out.txt" 'brings 1 players' 60 || { shot nobody; exit 1; }
sleep 1
tap Right; taps Down 2                                    # from "start game" to slot 2
slot=2; while [ $slot -le 15 ]; do taps Return 2; tap Down; slot=$((slot + 1)); done
shot slots
tap Left; tap Return                                   # the last Down wrapped to row 0: start game
waitfor "$d/out.txt" 'network match ready' 60 || { shot nostart; exit 1; }
touch "$d/started"
sleep 5; shot match
while [ ! -e "$1/stop" ]; do sleep 0.5; done
HOST
cat > "$dir/client.sh" <<'CLIENT'
. "$1/kit.sh"; d=$1/client
while [ ! -e "$1/host/lobby" ]; do sleep 0.2; done
start "$d"
taps Down 2; tap Return; sleep 0.5; tap Return            # Join Multiplayer, connect
sleep 2; shot joined
waitfor "$d/out.txt" 'network match ready' 90 || { shot nostart; exit 1; }
sleep 5; shot match
# Bursts of thrust; the lab reads the key times from the trace.
while [ ! -e "$1/stop" ]; do
    w=$(win); x keydown --window "$w" Up; sleep 0.4; x keyup --window "$w" Up; sleep 1.1
done
CLIENT
ip netns exec $h xvfb-run -a -s "-screen 0 640x480x24 -noreset" sh "$dir/host.sh" "$dir" > "$dir/host.log" 2>&1 &
ip netns exec $c xvfb-run -a -s "-screen 0 640x480x24 -noreset" sh "$dir/client.sh" "$dir" > "$dir/client.log" 2>&1 &
i=0
while ! grep -q '^M ' "$dir/client/trace.txt" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 1200 ] || { echo "no match started" > "$dir/failed"; break; }; sleep 0.1
done
sleep 3
rxtx() { ip netns exec $c sh -c 'echo $(cat /sys/class/net/eth0/statistics/rx_bytes) $(cat /sys/class/net/eth0/statistics/tx_bytes)'; }
now() { date +%s.%N; }
echo "start $(now) $(rxtx)" > "$dir/window.txt"
if [ "$cut" != 0 ]; then
    sleep 5
    ip netns exec $c nft add rule inet lab cut_in drop
    ip netns exec $c nft add rule inet lab cut_out drop
    echo "cut $(now)" >> "$dir/window.txt"
    sleep "$cut"
    ip netns exec $c nft flush chain inet lab cut_in
    ip netns exec $c nft flush chain inet lab cut_out
    echo "back $(now)" >> "$dir/window.txt"
    sleep 10
    rest=$((secs - 5)); [ $rest -gt 0 ] && sleep $rest
else
    sleep "$secs"
fi
echo "end $(now) $(rxtx)" >> "$dir/window.txt"
alive=0
[ -e "$dir/client/game.pid" ] && kill -0 "$(cat "$dir/client/game.pid")" 2>/dev/null && alive=1
echo "alive $alive" >> "$dir/window.txt"
touch "$dir/stop"
for side in host client; do
    [ -e "$dir/$side/game.pid" ] && kill "$(cat "$dir/$side/game.pid")" 2>/dev/null
done
sleep 2
wait
CONDITION

# The row of one condition from its traces.
report() { # dir name delay
    awk -v name="$2" -v delay="$3" '
    FILENAME ~ /window/ {
        if ($1 == "start") { t0 = $2 * 1000; rx0 = $3; tx0 = $4 }
        if ($1 == "end") { t1 = $2 * 1000; rx1 = $3; tx1 = $4 }
        if ($1 == "cut") tcut = $2 * 1000
        if ($1 == "back") tback = $2 * 1000
        if ($1 == "alive") alive = $2
        next
    }
    FILENAME ~ /out.txt/ { if (/^rejoined the match after/) rejoined++; next }
    FILENAME ~ /host/ && $1 == "S" { sent[$3 % 65536] = $2; next }
    FILENAME ~ /client/ {
        if ($2 < t0 || $2 > t1) next
        if ($1 == "M") {
            if ($2 > t1 - 2000) recent = 1
            if (lastm) { g = $2 - lastm; if (g > gmax) gmax = g; if (g > 50) gbig++ }
            lastm = $2
        } else if ($1 == "K") {
            if ($3 == 1) { kt[++nk] = $2; kprev[nk] = lastflame }
        } else if ($1 == "D") {
            if (!have || $8 != lastsum) {
                if (have) { f = $2 - lastchange; if (f > fmax) fmax = f }
                lastchange = $2; lastsum = $8; have = 1
            }
            fr = ($3 + 65535) % 65536
            if (fr in sent) {
                a = $2 - sent[fr]; ages[++na] = a
                # A picture carried on past its newest state shows a later moment of the host.
                shown[++ns] = a - 10 * ($9 == "" ? 0 : $9)
                if (tback && !cur && $2 > tback && a < delay + 100) cur = $2 - tback
            }
            if ($4 >= 0 && haveown) {
                j = sqrt(($5 - ox) ^ 2 + ($6 - oy) ^ 2); if (j < 20) jumps[++nj] = j
            }
            ox = $5; oy = $6; haveown = $4 >= 0
            while (kdone < nk && kt[kdone + 1] <= $2 && $7 == 1) {
                kdone++; if (!kprev[kdone] && $2 - kt[kdone] < 1000) th[++nth] = $2 - kt[kdone]
            }
            while (kdone < nk && $2 - kt[kdone + 1] > 1000) kdone++
            lastflame = $7
        }
    }
    function sortq(v, n, q,   i, j, t) {
        if (!scale) scale = 1
        for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
        if (n == 0) return "-"
        i = int(q * n); if (i < 1) i = 1; return sprintf("%.0f", v[i] * scale)
    }
    END {
        alive = alive && recent
        s = (t1 - t0) / 1000
        if (s <= 0) { printf "%-7s  no measurement\n", name; exit }
        a50 = sortq(ages, na, 0.5); a95 = sortq(ages, na, 0.95); s95 = sortq(shown, ns, 0.95)
        t50 = sortq(th, nth, 0.5)
        scale = 100; j99 = sortq(jumps, nj, 0.99); scale = 1
        out = "-"
        if (tcut) out = (cur ? sprintf("current %.0f ms after", cur) : "never current") (rejoined ? ", rejoined" : "") (alive ? ", in match" : ", out of match")
        else if (!alive) out = "client left the match"
        printf "%-7s %7.0f %6.0f %7.0f (%3d) %7.0f %5s/%-5s %6s %6s %5s  %s\n", name, (rx1 - rx0) / s, (tx1 - tx0) / s, gmax, gbig, fmax, a50, a95, s95, t50, j99, out
    }' "$1/window.txt" "$1/host/trace.txt" "$1/client/trace.txt" "$1/client/out.txt"
}

printf '%-7s %7s %6s %13s %7s %11s %6s %6s %5s  %s\n' cond 'down' 'up' 'gap max(>50)' freeze 'age p50/95' shown thrust jump outage
printf '%-7s %7s %6s %13s %7s %11s %6s %6s %5s  %s\n' '' 'B/s' 'B/s' 'ms' 'max ms' 'ms' 'p95 ms' 'p50 ms' 'p99' ''
if [ "${1:-}" = --report ]; then
    # The table again from the traces of a kept work folder.
    echo "$conditions" | while read -r name delay jitter loss band cut; do
        [ -s "$2/$name/client/trace.txt" ] && report "$2/$name" "$name" "$delay"
    done
    exit 0
fi
echo "$conditions" | while read -r name delay jitter loss band cut; do
    if [ -n "$chosen" ]; then
        case " $chosen " in *" $name "*) ;; *) continue ;; esac
    fi
    dir=$root/$name
    mkdir -p "$dir"
    unshare -n sh "$root/condition.sh" "$name" "$delay" "$jitter" "$loss" "$band" "$cut" "$secs" "$build" "$dir" > "$dir/lab.log" 2>&1
    if [ -e "$dir/failed" ] || [ ! -s "$dir/client/trace.txt" ]; then
        echo "$name: the match did not start (see $dir)"
        continue
    fi
    report "$dir" "$name" "$delay"
done
