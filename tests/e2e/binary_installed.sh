#!/bin/sh
# The installed game played by a user: installed into a scratch DESTDIR, started from an empty
# folder with a scratch HOME, it opens with the installed data (intro and main menu drawn), makes
# ~/.config/zarnu with the shipped settings on this first start, and the settings changed in its
# menu by keys are saved there; the installed default and the working folder stay untouched, and
# the next start reads the user's saved settings.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=installed

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work                               # a scratch folder
root=$work/root
DESTDIR="$root" cmake --install "$build" --prefix /usr > install.log 2>&1 || { cat install.log; fail "cmake --install"; }
game=$root/usr/bin/zarnu
mkdir "$work/empty" "$work/home"
cd "$work/empty" || exit 1
export HOME="$work/home"
unset XDG_CONFIG_HOME
mine=$HOME/.config/zarnu/sets.txt
shipped=$root/usr/share/zarnu/sets.txt
size=640x480                            # the shipped default

start_game
cmp -s "$mine" "$shipped" || fail "the first start did not copy the shipped settings"
skip_intro intro
shot mainmenu $new
taps Down 3                             # Settings
press Return
shot settings $new
taps Up 3                               # wraps to Detail:
tap Left                                # detail 3 -> 2
shot settings_changed 200
taps Down 2                             # Apply, Save and Exit Menu
press Return
last=
shot saved_and_left 0
tap Down                                # Quit
press Return
wait_exit

grep -qx "settings: $HOME/.config/zarnu (created with the default settings)" out.txt || fail "no settings folder on the first start"
grep -q "Saving settings not finished" out.txt && fail "the settings were not saved"
tr -d '\r' < "$mine" | grep -qx "detail=2;" || { cat "$mine"; fail "the user's sets.txt lacks detail=2"; }
tr -d '\r' < "$shipped" | grep -qx "detail=3;" || fail "the installed default changed"
left=$(ls -A | grep -v -x -e out.txt -e err.txt)   # the test's own output files
[ -z "$left" ] || fail "files left in the working folder: $left"

# The next start reads the user's file: no new folder, the changed detail in force.
start_game
"$xprobe" close Zarnu 5 || fail "close"
wait_exit
grep -qx "settings: $HOME/.config/zarnu" out.txt || fail "second start: $(head -3 out.txt)"
tr -d '\r' < "$mine" | grep -qx "detail=2;" || fail "the second start lost the user's settings"
echo "ok: screenshots in $shots"
