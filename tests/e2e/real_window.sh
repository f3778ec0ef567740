#!/usr/bin/env bash
# Plays the built client in a real window, with xdotool for hands, against the built test server.
# usage: real_window.sh BIN_FOLDER SAMPLE_FOLDER    (under xvfb-run)
set -euo pipefail
bin=$1
work=$(mktemp -d)
data=$work/data
journal=$work/journal.txt
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# SDL never shuts D-Bus down, whose tables the leak checker would count against us.
echo 'leak:libdbus-1.so' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || {
            echo "never saw $1; the journal says:" >&2
            cat "$journal" >&2
            exit 1
        }
        sleep 0.2
    done
    echo "saw $1"
}

say() { xdotool type "$1" && xdotool key Return; }
heard() { grep -aq "$1" "$journal"; }
has_title() { xdotool search --name "$1"; }

# has_gone TEST: asks the server for the player's tile, and tests its x and y.
has_gone() {
    local x y
    say .where && sleep 0.5
    read -r x y < <(sed -n 's/.*You are at \([0-9]*\), \([0-9]*\)\..*/\1 \2/p' "$journal" | tail -n 1)
    (($1))
}
walked_by_key() { xdotool keydown Right sleep 0.6 keyup Right && has_gone 'x > 1060 && y < 1060'; }
walked_by_mouse() {
    xdotool mousemove --window "$window" 300 400 mousedown 3 sleep 0.6 mouseup 3 && has_gone 'y > 1060'
}

# Keys that fall on the splash are lost and the two lists take only the Enter, so this may simply be repeated.
logged_in() { heard "Say .help" || { xdotool key --repeat 8 BackSpace && say kestral && sleep 1 && false; }; }

cp -r --sparse=always "$2" "$data"
printf 'ClientFirstLaunch=no\r\nGamePlayWindowSize=800x600\r\nSpamLimit=999\r\nJournalSaveFile=%s\r\n' "$journal" \
    >>"$data/kr.cfg"
"$bin/test-server" 0 >"$work/server.log" &
eventually "the server listen" grep listening "$work/server.log"
printf 'LoginServer=127.0.0.1,%s\r\n' "$(sed -n 's/.*listening on .*://p' "$work/server.log")" >"$data/login.cfg"

cd "$data"
"$bin/client" -r "$data" &
client=$!
eventually "the window" has_title '^Kestral Online'
window=$(has_title '^Kestral Online')
xdotool mousemove --window "$window" 320 200 windowfocus "$window"

SDL_VIDEODRIVER=dummy "$bin/client" -r "$data" 2>"$work/second.log"
eventually "a second client refuse" grep "Another copy of KR is already running!" "$work/second.log"

eventually "the town" logged_in
xdotool key alt+y ctrl+1 # Keys that macros use must type nothing.
say "Hello, Saltmere"
eventually "our own words" heard "Alder: Hello, Saltmere"
eventually "a walk by the arrow key" walked_by_key
eventually "a walk by the mouse" walked_by_mouse

# SDL makes a request to close the window of this signal.
kill -TERM "$client"
wait "$client"
eventually "the desktop saved" test -s "$data/Desktop/tester/Saltmere/Alder/desktop.krs"
