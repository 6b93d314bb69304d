# Shared pieces of the end-to-end scripts that drive the real game with X key events.
# Source it after setting: game, xprobe, run, build, shots (screenshot folder), prefix (file
# name prefix of the screenshots). The caller runs under its own X display (see own_display).

pid=
work=
flier=

# Its own virtual X display, so other tests that look for or close the window titled Zarnu
# on a shared display cannot meet this one; -noreset keeps the server up between the game's
# connections (otherwise a start now and then finds the display gone while it resets).
# Call as: own_display "$0" "$@" (it re-runs the script under xvfb-run once).
own_display()
{
    if [ -z "$ZARNU_E2E_DISPLAY" ] && command -v xvfb-run >/dev/null; then
        script=$1
        shift
        ZARNU_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$script" "$@"
    fi
}
step=0
last=
size=800x600

fail()
{
    echo "FAIL: $*"
    [ -f "$work/out.txt" ] && { echo "--- stdout"; cat "$work/out.txt"; echo "--- stderr"; cat "$work/err.txt"; }
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$flier" ] && kill "$flier" 2>/dev/null
    exit 1
}

# Skips (status 0) when there is no display or no game data; fails when the tools are missing.
need_display_and_data()
{
    [ -n "$DISPLAY" ] || { echo "no X display: skipped"; exit 0; }
    for f in textures sounds musics icon.bmp; do
        [ -e "$run/$f" ] || { echo "no $f in the run folder (data build off): skipped"; exit 0; }
    done
    command -v xdotool >/dev/null && command -v import >/dev/null && command -v compare >/dev/null ||
        fail "xdotool and ImageMagick are needed (scripts/setup.sh installs them)"
}

# A test that hosts (or plays a host) needs the game's port: when another program holds it,
# the test fails at once and says so, instead of waiting for a lobby that never opens.
# Prints the sockets holding the port; status 0 when it is free.
port_holders()
{
    command -v ss >/dev/null || { echo "ss (iproute2) is needed to see who holds port $1"; return 1; }
    held=$(ss -Htanp "sport = :$1" 2>/dev/null)
    [ -z "$held" ] && return 0
    echo "$held"
    return 1
}

# A scratch run folder with links to the data; the settings come from the caller.
make_work()
{
    work=$(mktemp -d /tmp/zarnu_e2e_XXXXXX)
    trap 'rm -rf "$work"' EXIT
    for f in textures sounds musics icon.bmp; do ln -s "$run/$f" "$work/$f"; done
    mkdir -p "$shots"
    rm -f "$shots"/"$prefix"_*.png
    cd "$work" || exit 1
}

# Starts the game in the work folder and takes the keyboard for its window.
start_game()
{
    SDL_AUDIODRIVER=dummy "$game" > out.txt 2> err.txt &
    pid=$!
    "$xprobe" size Zarnu 30 > /dev/null || fail "no window"
    find_window
}

find_window()
{
    wid=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
    [ -n "$wid" ] || fail "xdotool does not see the window"
    # Without a window manager nobody gives the window the keyboard: take it, and also send
    # every key to the window itself.
    xdotool windowfocus "$wid" 2>/dev/null
}

# A held key must outlast one pass of the menu loop, or its release clears it unseen.
# (xdotool complains about the focus when no window manager runs: that is harmless.)
# SDL may replace its first window (and does when a video mode is set again), so the window
# is looked up again before every key.
x() { xdotool "$@" 2>/dev/null; }
zwin() { w=$(xdotool search --onlyvisible --name '^Zarnu$' 2>/dev/null | head -1); [ -n "$w" ] && wid=$w; echo "$wid"; }
tap() { w=$(zwin); x keydown --window "$w" "$1"; sleep 0.15; x keyup --window "$w" "$1"; sleep 0.1; }
taps() { n=$2; while [ "$n" -gt 0 ]; do tap "$1"; n=$((n - 1)); done; }
press() { x key --window "$(zwin)" "$1"; }

# The window's part of the screen, as a PNG (the window sits at the top left corner).
grab() { import -window root -crop "$size+0+0" +repage "$1" 2>/dev/null; }

# Distinct colours in a picture: a blank or single-colour screen has very few.
colours() { convert "$1" -format '%k' info: 2>/dev/null; }

# The next stage's picture file: $name.
next_stage()
{
    step=$((step + 1))
    name=$(printf '%s/%s_%02d_%s.png' "$shots" "$prefix" "$step" "$1")
}

# The number of pixels that differ between two pictures (empty if they cannot be compared).
differ() { d=$(compare -metric AE "$1" "$2" null: 2>&1); echo "${d%% *}"; }

# shot NAME PIXELS: waits (up to 10 s) until at least PIXELS pixels differ from the last
# stage, then keeps the picture. The menu arrow spins, so a new screen is told from the
# same one by how much changed, not by whether anything did.
shot()
{
    next_stage "$1"
    i=0
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before stage $1"
        grab "$name"
        if [ -n "$last" ]; then
            [ "$(differ "$last" "$name")" -ge "$2" ] 2>/dev/null && break
        elif [ "$(colours "$name")" -gt 50 ]; then
            break
        fi
        i=$((i + 1))
        [ $i -lt 50 ] || fail "stage $1 never showed a new picture"
        sleep 0.2
    done
    c=$(colours "$name")
    [ "$c" -gt 50 ] || fail "stage $1 looks blank ($c colours)"
    last=$name
}

# back_at NAME PICTURE: waits (up to 20 s) until the screen is again the one in PICTURE (fewer
# than $new pixels differ: the menu arrow spins, a match behind it does not look alike), then
# keeps it as stage NAME. A match changes every frame, so "a new picture" is no proof that a
# key taken out of it has landed; under load the game may take a while to read it.
back_at()
{
    next_stage "$1"
    i=0
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before stage $1"
        grab "$name"
        [ "$(differ "$2" "$name")" -lt "$new" ] 2>/dev/null && break
        i=$((i + 1))
        [ $i -lt 100 ] || fail "stage $1 never came back to $(basename "$2")"
        sleep 0.2
    done
    last=$name
}

# The intro's camera never rests; the main menu stands still but for its arrow.
still()
{
    i=0
    grab "$work/a.png"
    while :; do
        sleep 0.3
        grab "$work/b.png"
        [ "$(differ "$work/a.png" "$work/b.png")" -lt 2000 ] 2>/dev/null && return
        mv "$work/b.png" "$work/a.png"
        i=$((i + 1))
        [ $i -lt 40 ] || fail "the intro did not give way to a still screen"
    done
}

# Enter skips the intro; the main menu follows.
skip_intro()
{
    shot "$1" 0
    press Return
    still
}

# Pixels of the menus' red text in a picture (the selection and victory screens are mostly that).
red_text() { convert "$1" -fuzz 25% -fill white -opaque red -fill black +opaque white -format '%[fx:int(mean*w*h)]' info: 2>/dev/null; }

# Waits for the game to end by itself and checks it ended well.
wait_exit()
{
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 "$pid" 2>/dev/null && fail "Quit did not end the game"
    wait "$pid"; code=$?
    pid=
    [ $code -eq 0 ] || fail "exit status $code"
}

# A change of screen alters tens of thousands of pixels; a change within one a few hundred.
new=20000

# The victory screen of a credit match at 800x600: its red "won" (top middle) and its "with ...
# credits" row, where a match draws no red text (the pilots' panels stand in the corners).
red_box() { convert "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque red -fill black +opaque white -format '%[fx:int(mean*w*h)]' info: 2>/dev/null; }
# The selection screen at 800x600: its red "choose your ship" (an explosion's red sparks in a
# match can outnumber all the text of a screen, but they do not fill that line).
is_selection() { [ "$(red_box "$1" 300x40+250+110)" -gt 1000 ]; }
is_victory() { [ "$(red_box "$1" 90x40+395+30)" -gt 300 ] && [ "$(red_box "$1" 500x40+40+150)" -gt 1000 ]; }
# wait_for TEST SECONDS: until TEST (is_victory, is_team_won) holds for the screen, by the clock
# (a look at the screen takes a while itself).
wait_for()
{
    t0=$(date +%s)
    while grab "$work/v.png" && ! "$1" "$work/v.png"; do
        [ $(( $(date +%s) - t0 )) -lt "$2" ] || fail "no victory screen within $2 s"
        kill -0 "$pid" 2>/dev/null || fail "the game ended before the victory screen"
        sleep 0.2
    done
    echo "the victory screen showed after about $(( $(date +%s) - t0 )) s"
}

# The victory screen of an objective match: "team N won" along the top in red above a black
# band where a match shows its world (stars, ships, the planet, the score display).
lit_in() { convert "$1" -crop "$2" +repage -colorspace gray -threshold 8% -format '%[fx:int(mean*w*h)]' info: 2>/dev/null; }
is_team_won()
{
    [ "$(red_box "$1" 90x40+395+30)" -gt 300 ] && [ "$(red_box "$1" 120x40+20+30)" -gt 300 ] &&
        [ "$(lit_in "$1" 600x100+100+85)" -lt 100 ]
}

# Two pilots on two teams: pilot 1 at the keyboard, pilot 2 a computer pilot.
# settings TEAM [PILOTS [FPS]]: pilot 1 at the keyboard on team 1, pilots 2.. computers on TEAM.
settings()
{
    n=${2:-2}
    printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > sets.txt
    printf 'credits=20;\r\nfps=%s;\r\nplayers=%s;\r\ncammode=0;\r\ndetail=1;\r\n' "${3:-100}" "$n" >> sets.txt
    printf 'player1team=1;\r\nplayer1ihmispelaaja=1;\r\n' >> sets.txt
    k=2
    while [ $k -le "$n" ]; do
        printf 'player%steam=%s;\r\nplayer%sihmispelaaja=0;\r\n' $k "$1" $k >> sets.txt
        k=$((k + 1))
    done
    printf '[]\r\n' >> sets.txt
}

# Starts the game writing its state line to $work/trace.txt, and walks to the local menu.
to_local_menu()
{
    ZARNU_TRACE=$work/trace.txt
    export ZARNU_TRACE
    start_game
    skip_intro intro
    shot mainmenu $new
    press Return                       # Local Game
    shot localmenu $new
}

# at_victory NAME SECONDS: waits for an objective match's victory screen and keeps it.
at_victory()
{
    wait_for is_team_won "$2"
    shot "$1_victory" 0
    is_team_won "$name" || fail "the victory screen went away"
}

# flown_objective ITEM NAME: the local menu's objective item ITEM (5 capture, 6 mushroom) with
# pilot 1 at the keyboard flown by the test pilot (xprobe fly, reading the state the game
# writes to ZARNU_TRACE) against a computer pilot on team 2, to the victory screen and back.
# Call after settings and make_work.
flown_objective()
{
    to_local_menu
    taps Down "$1"
    "$xprobe" fly Zarnu "$work/trace.txt" 0 250 > "$work/fly.txt" &
    flier=$!
    press Return
    shot "$2_match" $new
    sleep 3
    shot "$2_later" 2000
    [ "$2" = capture ] && carried_shot "$2"
    at_victory "$2" 250
    kill "$flier" 2>/dev/null
    wait "$flier" 2>/dev/null
    flier=
    cat "$work/fly.txt"
    tail -1 "$work/trace.txt" | awk '{ for (i = 1; i <= NF; i++) if ($i == "P") printf "pilot score %s\n", $(i + 9) }'
    leave_victory "$2"
}

# computer_settings LIMIT TEAM...: computer pilots only, one per TEAM given (1-based), at 200
# frames a second, with the score limit LIMIT.
computer_settings()
{
    limit=$1
    shift
    printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > sets.txt
    printf 'credits=%s;\r\nfps=200;\r\nplayers=%s;\r\ncammode=0;\r\ndetail=0;\r\n' "$limit" $# >> sets.txt
    k=1
    for t in "$@"; do
        printf 'player%steam=%s;\r\nplayer%sihmispelaaja=0;\r\n' $k "$t" $k >> sets.txt
        k=$((k + 1))
    done
    printf '[]\r\n' >> sets.txt
}

# computer_objective ITEM NAME SECONDS: the local menu's objective item ITEM (4 domination,
# 5 capture, 6 mushroom) played by the computer pilots of the settings alone, to the victory
# screen within SECONDS and back; prints the teams' scores from the last state line. Call after
# computer_settings and make_work.
computer_objective()
{
    to_local_menu
    taps Down "$1"
    press Return
    shot "$2_match" $new
    sleep 5
    shot "$2_later" 2000
    at_victory "$2" "$3"
    tail -1 "$work/trace.txt" | awk '{ printf "frame %s:", $2; for (i = 1; i <= NF; i++) if ($i == "P") printf " team %s %s", $(i + 8) + 1, $(i + 9); print "" }'
    leave_victory "$2"
}

# A flower carried by pilot 1 in the newest state line (a flower record: x y carrier enabled
# home-x home-y).
carrying() { tail -1 "$work/trace.txt" | awk '{ for (i = 1; i <= NF; i++) if ($i == "C" && $(i + 3) == 0 && $(i + 4) == 1) f = 1 } END { exit !f }'; }

# carried_shot NAME: a picture of pilot 1 carrying the enemy flower home, if it gets there
# before the match ends (the victory screen may come first: no failure then).
carried_shot()
{
    t0=$(date +%s)
    while ! carrying; do
        grab "$work/v.png"
        is_team_won "$work/v.png" && return
        [ $(( $(date +%s) - t0 )) -lt 120 ] || return
        sleep 0.2
    done
    shot "$1_carrying" 500
}

# leave_victory NAME: Enter leaves the victory screen for the local menu, Escape twice quits,
# and the game must end well.
leave_victory()
{
    press Return                       # leaves the victory screen
    shot "after_$1" $new
    press Escape                       # Exit Menu
    shot back_in_mainmenu $new
    press Escape                       # Quit
    wait_exit
    grep "^frames drawn" out.txt
    echo "ok: screenshots in $shots"
}
