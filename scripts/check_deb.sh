#!/bin/sh
# Builds the Debian package and installs it into a fresh Debian root made by debootstrap, the way a
# player installs it: apt-get install ./zarnu_*.deb, which brings the libraries it depends on from
# the package mirror this machine's apt uses. Then the game starts there in dedicated mode as root
# and as two ordinary users, each of whom gets their own settings folder, and the menu entry, icons
# and manual page are where the desktop looks for them. Needs root and a few minutes; not part of
# the test suite. Usage: scripts/check_deb.sh  (ZARNU_KEEP_ROOT=1 keeps the root for a look)
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZARNU_BUILD:-$top/build}
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run it as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null || "$top/scripts/setup.sh"

"$top/scripts/build.sh"
rm -f "$build"/zarnu_*.deb
(cd "$build" && cpack -G DEB) > "$build/cpack.log" 2>&1 || { cat "$build/cpack.log"; fail "cpack"; }
deb=$(ls "$build"/zarnu_*.deb)
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Section Depends

# The same release and mirror as this machine's own apt sources.
. /etc/os-release
suite=$VERSION_CODENAME
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*\).*/\2/p' /etc/apt/sources.list 2>/dev/null | head -1)
[ -n "$mirror" ] || fail "no package mirror in /etc/apt"

root=$(mktemp -d /tmp/zarnu_deb_root_XXXXXX)
chmod 755 "$root"  # a root folder the users in it can enter
cleanup()
{
    umount "$root/proc" 2>/dev/null || true
    [ -n "$ZARNU_KEEP_ROOT" ] && { echo "root kept in $root"; return; }
    rm -rf "$root"
}
trap cleanup EXIT
echo "debootstrap $suite into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" > "$root.log" 2>&1 || { tail -20 "$root.log"; fail "debootstrap"; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# A mirror that serves a fixed snapshot has Release files past their validity date.
in_root apt-get -o Acquire::Check-Valid-Until=false update -qq
in_root sh -c "cd /tmp && apt-get -o Acquire::Check-Valid-Until=false install -y -qq --no-install-recommends ./$(basename "$deb")" \
    > "$root/tmp/apt.log" 2>&1 || { tail -30 "$root/tmp/apt.log"; fail "apt-get install ./$(basename "$deb")"; }
grep -c '^Setting up' "$root/tmp/apt.log" | sed 's/^/packages set up: /'

in_root sh -c 'command -v zarnu' | grep -qx /usr/bin/zarnu || fail "zarnu is not on the PATH"
for f in /usr/share/applications/zarnu.desktop /usr/share/icons/hicolor/32x32/apps/zarnu.png \
         /usr/share/man/man6/zarnu.6 /usr/share/zarnu/sets.txt /usr/share/doc/zarnu/README.md; do
    [ -f "$root$f" ] || fail "$f is missing"
done

in_root useradd -m -u 2001 pilot1
in_root useradd -m -u 2002 pilot2
# start USER HOME: zarnu -d as that user from /tmp; prints its output.
start()
{
    chroot --userspec="$1:$1" "$root" env -i PATH=/usr/bin:/bin HOME="$2" SDL_AUDIODRIVER=dummy \
        sh -c 'cd /tmp && zarnu -d' > "$root/tmp/out.txt" 2>&1 || { code=$?; cat "$root/tmp/out.txt"; fail "zarnu -d as $1 exited $code"; }
    sed "s/^/  [$1] /" "$root/tmp/out.txt"; echo
}
start root /root
for u in pilot1 pilot2; do
    start $u /home/$u
    grep -qx "data: /usr/share/zarnu" "$root/tmp/out.txt" || fail "$u: no data"
    grep -qx "settings: /home/$u/.config/zarnu (created with the default settings)" "$root/tmp/out.txt" || fail "$u: no settings folder"
    cmp -s "$root/home/$u/.config/zarnu/sets.txt" "$root/usr/share/zarnu/sets.txt" || fail "$u: settings not copied"
done
# One user's change stays theirs.
sed -i 's/^musics=1;/musics=0;/' "$root/home/pilot1/.config/zarnu/sets.txt"
start pilot1 /home/pilot1; grep -q "musics:0" "$root/tmp/out.txt" || fail "pilot1's settings not read"
start pilot2 /home/pilot2; grep -q "musics:1" "$root/tmp/out.txt" || fail "pilot2 got pilot1's settings"
echo "The package installs with apt-get install into a fresh $suite root, and zarnu -d runs there: ok"
