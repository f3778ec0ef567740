#!/usr/bin/env bash
# Plays the built 3D program in a real window on the sample data, with xdotool for hands, against the built test
# server: it logs in, speaks, emotes and yells through the speech line, walks by the mouse, and closes the window as a
# player would.
# usage: real_window_3d.sh BIN_FOLDER SAMPLE_FOLDER    (under xvfb-run)
# Ends with 77, which ctest counts as skipped, when the build has no renderer to open the window with.
set -euo pipefail
bin=$1
work=$(mktemp -d)
data=$work/data
journal=$work/journal.txt
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
echo 'leak:libdbus-1.so' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks
# Mesa's driver leaves allocations behind at exit, from a module that is unloaded by the time the leak checker looks,
# so that no suppression can name them; addresses are still checked.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 90))
    until "${@:2}" >/dev/null 2>&1; do
        if ! kill -0 "$program" 2>/dev/null; then
            echo "kretd ended while waiting for $1:" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        ((SECONDS < deadline)) || {
            echo "never saw $1; the journal says:" >&2
            journal_text >&2
            exit 1
        }
        sleep 0.3
    done
    echo "saw $1"
}

# The journal may be written in UTF-16, whose English text is its bytes with a zero after each.
journal_text() { tr -d '\0\r' <"$journal" 2>/dev/null || true; }
say() { xdotool type --delay 30 "$1" && xdotool key Return; }
heard() { journal_text | grep -aq "$1"; }

# has_gone TEST: asks the server for the player's tile, and tests its x and y.
has_gone() {
    local x y
    say .where && sleep 0.7
    read -r x y < <(journal_text | sed -n 's/.*You are at \([0-9]*\), \([0-9]*\)\..*/\1 \2/p' | tail -n 1)
    (($1))
}
# The top of the view lies to the north-west of the player.
walked_by_mouse() {
    xdotool mousemove --window "$window" 320 40 mousedown 3 sleep 1.2 mouseup 3 && has_gone 'x < 1060 && y < 1060'
}
# Keys that fall on the splash are lost and the two lists take only the Enter, so this may simply be repeated.
logged_in() {
    heard "Say .help" || {
        xdotool key --repeat 8 BackSpace && say kestral && sleep 1.5 && xdotool key Return && sleep 1.5 &&
            xdotool key Return && sleep 2 && false
    }
}

cp -r --sparse=always "$2" "$data"
printf 'ClientFirstLaunch=no\r\nSpamLimit=999\r\nJournalSaveFile=%s\r\n' "$journal" >>"$data/kr.cfg"
"$bin/test-server" 0 >"$work/server.log" &
program=$!
eventually "the server listen" grep listening "$work/server.log"
printf 'LoginServer=127.0.0.1,%s\r\n' "$(sed -n 's/.*listening on .*://p' "$work/server.log")" >"$data/login.cfg"

cd "$data"
"$bin/kretd" -r "$data" 2>"$work/stderr" &
program=$!

deadline=$((SECONDS + 60))
until window=$(xdotool search --name '^Kestral Online 3D' 2>/dev/null | head -n 1) && [[ -n $window ]]; do
    if grep -q 'has no OpenGL device' "$work/stderr"; then
        # The box that says so waits for a click that nobody gives.
        kill -KILL "$program" 2>/dev/null || true
        echo "skipped: $(cat "$work/stderr")"
        exit 77
    fi
    if ! kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
        echo "kretd ended with $status before its window showed:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    ((SECONDS < deadline)) || {
        echo "never saw the window; kretd says:" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    sleep 0.2
done
echo "saw the window"
xdotool mousemove --window "$window" 320 200 windowfocus "$window"

# The splash stands for five seconds before the account screen takes keys.
sleep 6
eventually "the town" logged_in
say "Hello, Saltmere"
eventually "our own words" heard "Alder: Hello, Saltmere"
say ":waves"
eventually "our emote" heard "waves"
say "!Ahoy"
eventually "our yell" heard "Alder: Ahoy"
eventually "a walk by the mouse" walked_by_mouse

# SDL makes a request to close the window of this signal; in the world it is a quit, which the server lets go.
kill -TERM "$program"
status=0
timeout 30 tail --pid="$program" -f /dev/null || { echo "kretd did not end after the close" >&2; exit 1; }
wait "$program" || status=$?
((status == 0)) || { echo "kretd ended with $status:" >&2; cat "$work/stderr" >&2; exit 1; }
echo "kretd closed with 0"
