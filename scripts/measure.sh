#!/usr/bin/env bash
# Prints every figure of docs/performance.md. Once the game is built it takes about a minute; the machine should be idle.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The real program gets a display of its own.
[ "${1:-}" = --on-own-display ] || {
    build release build nimbo nimbo_bench nimbo_playtest
    exec xvfb-run -a -s '-screen 0 1280x1200x24' "$0" --on-own-display
}

scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game"; wait; rm -rf "$scratch"' EXIT

# Hundredths of a second that the game has spent on all cores.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

"$root/build/nimbo_bench" --benchmark_filter='Airport|EngineTickGrowth|DrawShowcase/Still'

echo
/usr/bin/time -f %M -o "$scratch/peak" "$root/build/nimbo_playtest" --scenario idle --airport 2 --minutes 10 \
    --keep "$scratch/data"
echo "Peak memory, headless: $(($(<"$scratch/peak") / 1024)) MiB"

# It goes on from the save that the scripted player has left.
LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$root/build/nimbo" --data-dir "$scratch/data" &
game=$!
sleep 15
echo "Peak memory, software rasteriser: $(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$game/status") MiB"
grep -E 'Scene loaded|Optimiz' "$scratch/data/nimbo.log"

xdotool search --name '^Nimbo$' windowunmap
sleep 2
before=$(cpu_ticks)
sleep 10
echo "Minimised: $(awk "BEGIN { print ($(cpu_ticks) - $before) / 10 }")% of a core"
