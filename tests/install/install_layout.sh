#!/bin/sh
# The installed game: cmake --install into a scratch DESTDIR lays out bin/, share/zarnu/, the menu
# entry, icons, manual page and README; started from another folder with a scratch HOME, the
# installed game finds its data, makes ~/.config/zarnu with the shipped settings and reads them
# from there, also after the whole tree is moved; a folder that cannot be made is said once; the
# game in a run folder keeps everything in the run folder as before.
build=$1; run=$2; game=$3
fail() { echo "FAIL: $*"; exit 1; }
[ -d "$run/textures" ] || { echo "no generated data: skipped"; exit 77; }
for tool in desktop-file-validate man; do
    command -v $tool >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
work=$(mktemp -d /tmp/zarnu_install_XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset XDG_CONFIG_HOME

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install"; }
usr=$work/root/usr
for f in bin/zarnu bin/zarnu-server share/zarnu/icon.bmp share/zarnu/sets.txt share/applications/zarnu.desktop \
         share/man/man6/zarnu.6 share/doc/zarnu/README.md; do
    [ -f "$usr/$f" ] || fail "not installed: $f"
done
for d in textures sounds musics; do
    [ -n "$(ls "$usr/share/zarnu/$d")" ] || fail "share/zarnu/$d is empty"
done
# Every program the build puts in the run folder is installed beside the game.
for program in "$run"/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    [ -x "$usr/bin/$(basename "$program")" ] || fail "program $(basename "$program") is not installed in bin/"
done
# The player's own files of the run folder are never shipped.
[ ! -e "$usr/share/zarnu/lasthost.txt" ] || fail "lasthost.txt was installed"

# Menu entry, icons in the sizes their folders name, manual page without a troff warning.
desktop-file-validate "$usr/share/applications/zarnu.desktop" || fail "desktop-file-validate"
icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/zarnu.desktop")
sizes=0
for png in "$usr"/share/icons/hicolor/*/apps/"$icon".png; do
    [ -f "$png" ] || fail "no icon named $icon"
    want=$(basename "$(dirname "$(dirname "$png")")")
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    got=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$got" = "$want" ] || fail "$png is $got"
    sizes=$((sizes + 1))
done
[ $sizes -ge 4 ] || fail "only $sizes icon sizes"
MANWIDTH=80 man --warnings -l "$usr/share/man/man6/zarnu.6" > "$work/man.txt" 2> "$work/man.err" \
    || fail "man -l failed"
[ -s "$work/man.err" ] && { cat "$work/man.err"; fail "troff warnings in the manual page"; }
for section in NAME SYNOPSIS OPTIONS KEYS FILES "EXIT STATUS"; do
    grep -q "^$section" "$work/man.txt" || fail "manual page has no $section"
done
grep -q "Right Shift" "$work/man.txt" || fail "manual page lists no pilot keys"

# start FOLDER PROGRAM: the program with -d in FOLDER, its output in $work/out.txt.
start()
{
    (cd "$1" && "$2" -d) > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "$2 -d in $1 exited $?"; }
}

# First start from elsewhere: the data beside the program, the shipped settings copied.
mkdir "$work/elsewhere"
export HOME="$work/home"
start "$work/elsewhere" "$usr/bin/zarnu"
grep -qx "data: $usr/share/zarnu" "$work/out.txt" || { cat "$work/out.txt"; fail "data not found beside the program"; }
grep -qx "settings: $HOME/.config/zarnu (created with the default settings)" "$work/out.txt" \
    || { cat "$work/out.txt"; fail "no settings folder made"; }
cmp -s "$HOME/.config/zarnu/sets.txt" "$usr/share/zarnu/sets.txt" || fail "the shipped settings were not copied"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files left in the working folder: $(ls -A "$work/elsewhere")"

# The user's settings are read from their folder and kept; the tree may move anywhere.
sed 's/^musics=1;/musics=0;/' "$usr/share/zarnu/sets.txt" > "$HOME/.config/zarnu/sets.txt"
mv "$work/root" "$work/moved"
usr=$work/moved/usr
start "$work/elsewhere" "$usr/bin/zarnu"
grep -qx "data: $usr/share/zarnu" "$work/out.txt" || { cat "$work/out.txt"; fail "moved tree: data not found"; }
grep -qx "settings: $HOME/.config/zarnu" "$work/out.txt" || { cat "$work/out.txt"; fail "second start"; }
grep -q "musics:0" "$work/out.txt" || { cat "$work/out.txt"; fail "the user's settings were not read"; }
grep -q "^musics=0;" "$HOME/.config/zarnu/sets.txt" || fail "the user's settings were replaced"

# XDG_CONFIG_HOME names the base folder.
XDG_CONFIG_HOME="$work/xdg" start "$work/elsewhere" "$usr/bin/zarnu"
[ -f "$work/xdg/zarnu/sets.txt" ] || { cat "$work/out.txt"; fail "XDG_CONFIG_HOME not followed"; }

# A folder that cannot be made: said once, defaults, nothing written.
: > "$work/afile"
XDG_CONFIG_HOME="$work/afile" start "$work/elsewhere" "$usr/bin/zarnu"
[ "$(grep -c "afile/zarnu" "$work/out.txt")" -eq 1 ] || { cat "$work/out.txt"; fail "not said exactly once"; }
grep -q "nothing is saved" "$work/out.txt" || { cat "$work/out.txt"; fail "no word that nothing is saved"; }
grep -q "musics:1" "$work/out.txt" || { cat "$work/out.txt"; fail "not the default settings"; }
[ ! -s "$work/afile" ] || fail "wrote into the file in the way"

# The run folder: the build's game and the installed one both keep to it, as before.
mkdir "$work/run"
cp -r "$run/textures" "$run/sounds" "$run/musics" "$run/icon.bmp" "$work/run/"
cp "$game" "$work/run/zarnu"
sed 's/^soundeffects=1;/soundeffects=0;/' "$usr/share/zarnu/sets.txt" > "$work/run/sets.txt"
cp "$work/run/sets.txt" "$work/sets.before"
export HOME="$work/home-run"
for program in "$work/run/zarnu" "$usr/bin/zarnu"; do
    start "$work/run" "$program"
    grep -q "^data:\|^settings:" "$work/out.txt" && { cat "$work/out.txt"; fail "$program left the run folder"; }
    grep -q "effects:0" "$work/out.txt" || { cat "$work/out.txt"; fail "$program did not read the run folder's settings"; }
    [ ! -e "$HOME" ] || fail "$program made $HOME"
    cmp -s "$work/run/sets.txt" "$work/sets.before" || fail "$program changed the run folder's sets.txt"
done
echo "installed layout and the start from it: ok"
