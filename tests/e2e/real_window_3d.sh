#!/usr/bin/env bash
# Starts the built 3D program in a real window on the sample data, and closes it as a player would.
# usage: real_window_3d.sh BIN_FOLDER SAMPLE_FOLDER    (under xvfb-run)
# Ends with 77, which ctest counts as skipped, when the build has no renderer to open the window with.
set -euo pipefail
bin=$1
work=$(mktemp -d)
data=$work/data
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
echo 'leak:libdbus-1.so' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks
# Mesa's driver leaves allocations behind at exit, from a module that is unloaded by the time the leak checker looks,
# so that no suppression can name them; addresses are still checked.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

cp -r --sparse=always "$2" "$data"
printf 'ClientFirstLaunch=no\r\n' >>"$data/kr.cfg"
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
    ((SECONDS < deadline)) || { echo "never saw the window" >&2; exit 1; }
    sleep 0.2
done
echo "saw the window"

# The splash stands for five seconds; the program answers a close once it is at its first window.
sleep 7
# SDL makes a request to close the window of this signal.
kill -TERM "$program"
status=0
timeout 20 tail --pid="$program" -f /dev/null || { echo "kretd did not end after the close" >&2; exit 1; }
wait "$program" || status=$?
((status == 0)) || { echo "kretd ended with $status:" >&2; cat "$work/stderr" >&2; exit 1; }
echo "kretd closed with 0"
