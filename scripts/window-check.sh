#!/usr/bin/env bash
# Plays the real window as a new player would: on a display of its own, with real pointer events, up to the first save.
# Usage: scripts/window-check.sh [<the program>]
set -euo pipefail

if [ -z "${NIMBO_OWN_DISPLAY:-}" ]; then
    NIMBO_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24" "$0" "$@"
fi

program=${1:-$(dirname "$0")/../build/nimbo}
data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --size 540x960 >"$data/output" 2>&1 &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    tail -n 30 "$data/output" >&2
    echo "window-check: $1" >&2
    exit 1
}

# await <what> <command>...: repeats the command until it succeeds. The limit is only there for a game that hangs.
await() {
    local what=$1 deadline=$((SECONDS + 300))
    shift
    until "$@"; do
        is_running || "$@" || fail "the game ended while waiting for $what"
        [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $what"
        sleep 0.25
    done
}

is_running() { kill -0 "$game" 2>/dev/null; }
has_ended() { ! is_running; }
logged() { grep -qsF "$1" "$data/nimbo.log"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Nimbo$'); }

# The button is not there at first, so this taps its place until the choice has been stored.
accept_agreement() {
    grep -qsE '"legalAgreementV2": *1' "$data/settings.json" && return
    xdotool mousemove --window "$window" 270 585 click 1
    return 1
}

await "the window" find_window
await "the agreement to be accepted" accept_agreement
await "play to begin" logged "Play begins"

# With no window manager there is no close button. The game gets the same request to quit from this signal.
rm -f "$data/save.json"
kill -TERM "$game"
await "the game to close" has_ended
wait "$game" || fail "the game ended with status $?"

[ -s "$data/save.json" ] || fail "closing the game left no save"
! grep -E '^[-0-9]+ [:.0-9]+ (error|critical):' "$data/nimbo.log" || fail "the game logged an error"
echo "The window took the taps, reached play and saved."
