#!/usr/bin/env bash
# Resident memory of the combat level over the driver's floor, printed as a target line like
# the benchmark programs':
#   target memory.level_rss_above_floor_mib MEASURED LIMIT ok|over
# The level (attack autopilot) and the floor (gl_floor: the game's window and GL context of the
# same size, only cleared) run side by side on Mesa's software renderer with two threads,
# offscreen, 1280x720; each one's resident size is read SECONDS into its run. With LONG_SECONDS
# set, the level's size is read again that far in and the growth is printed as well. A third
# run, the floor drawing one triangle with the simplest program, is printed for reference: it
# is what the driver takes as soon as anything is drawn with a shader; the target stays
# measured over the cleared window.
# Usage: memory_targets.sh PATH/TO/zerathon PATH/TO/gl_floor [SECONDS]
set -uo pipefail
game="${1:?usage: memory_targets.sh PATH/TO/zerathon PATH/TO/gl_floor [SECONDS]}"
floor="${2:?usage: memory_targets.sh PATH/TO/zerathon PATH/TO/gl_floor [SECONDS]}"
seconds="${3:-30}"
long="${LONG_SECONDS:-}"
limit_mib=25

data=$(mktemp -d)
trap 'kill $game_pid $floor_pid $drawing_pid 2>/dev/null; rm -rf "$data"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen

# Resident size of a live process in MiB, or nothing once it is gone.
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }

run_for=$(( ${long:-$seconds} + 5 ))
"$game" --scene combattest --autopilot attack --size 1280x720 --data-dir "$data/level" \
  --frames $(( run_for * 60 )) >/dev/null 2>&1 &
game_pid=$!
"$floor" 1280 720 $(( seconds + 2 )) >/dev/null 2>&1 &
floor_pid=$!
"$floor" 1280 720 $(( seconds + 2 )) triangle >/dev/null 2>&1 &
drawing_pid=$!

sleep "$seconds"
level=$(rss_mib $game_pid)
base=$(rss_mib $floor_pid)
drawing=$(rss_mib $drawing_pid)
if [ -z "$level" ] || [ -z "$base" ]; then
  echo "memory_targets: the level or the floor did not keep running for ${seconds} s" >&2
  exit 1
fi
echo "memory: level ${level} MiB, floor ${base} MiB at ${seconds} s"
[ -n "$drawing" ] && echo "memory: floor drawing one triangle ${drawing} MiB" \
  "($(awk -v a="$drawing" -v b="$base" 'BEGIN { printf "%.1f", a - b }') MiB over the cleared floor," \
  "level $(awk -v a="$level" -v b="$drawing" 'BEGIN { printf "%.1f", a - b }') MiB over it)"
above=$(awk -v a="$level" -v b="$base" 'BEGIN { printf "%.1f", a - b }')
if [ -n "$long" ]; then
  sleep $(( long - seconds ))
  later=$(rss_mib $game_pid)
  [ -n "$later" ] && echo "memory: level ${later} MiB at ${long} s (growth" \
    "$(awk -v a="$later" -v b="$level" 'BEGIN { printf "%.1f", a - b }') MiB since ${seconds} s)"
fi
awk -v m="$above" -v l="$limit_mib" 'BEGIN {
  printf "target memory.level_rss_above_floor_mib %.4g %.4g %s\n", m, l, (m <= l) ? "ok" : "over" }'
