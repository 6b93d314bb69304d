# Shared pieces of the end-to-end scripts that drive two real games side by side on one
# virtual display, on top of the one-game kit. Source it first, then define the caller's own
# fail; set run (the game's run folder) and shots (screenshot folder); game_folder needs work
# (scratch folder).

. "$(dirname "$0")/e2e_kit.sh"

# Skips the test (status 0) without a display or the game data; fails without the X tools or
# when another program holds the game's port.
need_two_games()
{
    need_display_and_data
    held=$(port_holders 9999) || fail "port 9999 is held by another program: $held"
}

x() { xdotool "$@" 2>/dev/null; }
# Without a window manager the keyboard goes to the focused window, or the one under the
# pointer: both are moved to the game a key is meant for.
to() { x windowfocus "$1"; x mousemove --window "$1" 20 20; }
# A held key must outlast one pass of the menu loop.
tap() { to "$1"; x keydown --window "$1" "$2"; sleep 0.15; x keyup --window "$1" "$2"; sleep 0.15; }
taps() { w=$1; k=$2; n=$3; while [ "$n" -gt 0 ]; do tap "$w" "$k"; n=$((n - 1)); done; }
# Text entry takes one character per pass: type slowly.
typ() { to "$1"; x type --window "$1" --delay 200 "$2"; sleep 0.3; }
shot() { import -window "$1" "$shots/net_$2.png" 2>/dev/null || fail "no screenshot of $2"; }
waitfor() { # waitfor FILE PATTERN SECONDS
    i=0
    while ! grep -q "$2" "$1" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt $(($3 * 10)) ] || return 1; sleep 0.1
    done
}
# A game's run folder under $work/NAME with the data linked in and a small window's settings,
# nickname NAME.
game_folder() { # game_folder NAME
    mkdir -p "$work/$1"
    for f in textures sounds musics icon.bmp; do ln -s "$run/$f" "$work/$1/$f"; done
    printf 'screenwidth=640;\r\nscreenheight=480;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > "$work/$1/sets.txt"
    printf 'credits=200;\r\nfps=200;\r\nplayers=2;\r\ncammode=0;\r\ndetail=0;\r\nnick1=%s;\r\n[]\r\n' "$1" >> "$work/$1/sets.txt"
}
# Starts the game in $work/NAME, its output in out.txt and err.txt there (stdbuf keeps it line
# by line, so the script can follow it) and its debugging lines on; its process in $game_pid.
start_game() { # start_game NAME
    cd "$work/$1" || exit 1
    ZARNU_DEBUG=1 SDL_AUDIODRIVER=dummy stdbuf -oL "$game" > out.txt 2> err.txt &
    game_pid=$!
}
# The window of the game started last: the visible Zarnu window that is none of the given ones.
new_window() { # new_window KNOWN...
    i=0
    while :; do
        w=$(xdotool search --onlyvisible --name '^Zarnu$' | grep -v -x -F "$(printf '%s\n' "$@" none)" | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        i=$((i + 1)); [ $i -lt 150 ] || return 1; sleep 0.2
    done
}
# Escape until the game ends (a key that met the other window while the first game closed
# is sent again).
quit_game() { # quit_game PID WINDOW
    n=0
    while kill -0 "$1" 2>/dev/null && [ $n -lt 3 ]; do
        tap "$2" Escape
        i=0
        while kill -0 "$1" 2>/dev/null && [ $i -lt 30 ]; do sleep 0.1; i=$((i + 1)); done
        n=$((n + 1))
    done
    ! kill -0 "$1" 2>/dev/null
}
