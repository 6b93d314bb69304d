#!/bin/sh
# The host's upload with 15 clients: the dedicated server in one network namespace, 15 headless
# clients (build/klientti: the game's own client code) in another, joined by a veth pair. The
# server runs a 16-pilot death match (15 humans and one computer pilot); the host side's
# transmitted bytes (frames with all their headers) are read over the measured seconds, once
# with the clients speaking the plain protocol (ZARNU_NET_PLAIN=1) and once with the extensions.
# One row per run: Mbit/s the host sent, bytes a second per client, and per client the state
# messages received in its whole match and how many of them carried the pilot records.
# It runs outside CI: it needs root (network namespaces).
# Usage: scripts/net_upload.sh [plain] [ext]    (after scripts/build.sh; default: both)
#   ZARNU_UPLOAD_SECS=30  seconds measured per run
#   ZARNU_NET_RATE=N      frames per write the clients ask for (1..4; the game's default 3)
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZARNU_BUILD:-$top/build}
secs=${ZARNU_UPLOAD_SECS:-30}
clients=15
[ "$(id -u)" = 0 ] || { echo "the measurement needs root (network namespaces)"; exit 1; }
[ -x "$build/run/zarnu-server" ] && [ -x "$build/klientti" ] || { echo "no server or client in $build: run scripts/build.sh first"; exit 1; }
runs=${*:-plain ext}
work=$(mktemp -d /tmp/zarnu_upload_XXXXXX)
[ "${ZARNU_UPLOAD_KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT

# One run inside a namespace of its own, so the machine's own network is never touched.
cat > "$work/run.sh" <<'RUN'
set -u
kind=$1 secs=$2 build=$3 dir=$4 clients=$5
h=zup_h_$$ c=zup_c_$$
pids=
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    ip netns del $h 2>/dev/null; ip netns del $c 2>/dev/null
}
trap cleanup EXIT
ip netns add $h && ip netns add $c || exit 1
ip link add eth0 netns $h type veth peer name eth0 netns $c
ip -n $h addr add 10.30.0.1/24 dev eth0; ip -n $h link set eth0 up; ip -n $h link set lo up
ip -n $c addr add 10.30.0.2/24 dev eth0; ip -n $c link set eth0 up; ip -n $c link set lo up
plain=; [ "$kind" = plain ] && plain=1
mkdir -p "$dir"
(cd "$build/run" && exec ip netns exec $h ./zarnu-server --max-players 16 --computers 1 --start-humans $clients \
    --countdown 0 --credits 9000 --mode death-match > "$dir/server.txt" 2>&1) &
pids="$pids $!"
sleep 1
n=1
cpids=
while [ $n -le $clients ]; do
    ZARNU_NET_PLAIN=$plain ip netns exec $c "$build/klientti" 10.30.0.1 "pilot$n" $((secs + 12)) > "$dir/client$n.txt" 2>&1 &
    cpids="$cpids $!"
    n=$((n + 1))
done
i=0
until grep -q '^.* start: match 1' "$dir/server.txt"; do
    i=$((i + 1)); [ $i -lt 300 ] || { echo "$kind: the match did not start"; cat "$dir/server.txt"; exit 1; }
    sleep 0.1
done
# The first seconds place every pilot; then the match is as busy as it gets.
sleep 5
tx() { ip netns exec $h cat /sys/class/net/eth0/statistics/tx_bytes; }
a=$(tx)
sleep "$secs"
b=$(tx)
echo "$((b - a))" > "$dir/tx.txt"
# The clients leave by themselves a few seconds later and say what they received.
for p in $cpids; do wait "$p"; done
RUN

printf '%-6s %8s %12s %12s %12s %8s\n' run Mbit/s 'B/s client' 'msgs/client' 'with records' clients
for kind in $runs; do
    sh "$work/run.sh" "$kind" "$secs" "$build" "$work/$kind" "$clients" || continue
    bytes=$(cat "$work/$kind/tx.txt")
    # A client's counts cover its whole match (about secs + 10 s); "clients" is how many played it.
    awk -v b="$bytes" -v s="$secs" -v k="$kind" -v n="$clients" '
        / state messages, / { m += $3; r += $6; c++ }
        END {
            printf "%-6s %8.2f %12.0f %12s %12s %8d\n", k, b * 8 / s / 1e6, b / s / n,
                c ? sprintf("%d", m / c) : "-", c ? sprintf("%d", r / c) : "-", c
        }' "$work/$kind"/client*.txt
done
