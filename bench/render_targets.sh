#!/usr/bin/env bash
# Frame rate and draw calls of the sandbox, the frame rate of the combat level in a window (on
# desktop OpenGL and on OpenGL ES), and the time to the splash's first frame, at 1280x720 on
# Mesa's software renderer with two render threads, printed as target lines like the benchmark
# programs':
#   target NAME MEASURED LIMIT ok|over
# Every run plays seed 1, so two runs (and two builds) draw the same fight, and every run is
# pinned to the cores in BENCH_CORES (taskset's list form, default 0,1).
# Usage: [BENCH_CORES=2,3] render_targets.sh PATH/TO/zerathon [FRAMES]
set -uo pipefail
game="${1:?usage: [BENCH_CORES=LIST] render_targets.sh PATH/TO/zerathon [FRAMES]}"
frames="${2:-600}"
cores="${BENCH_CORES:-0,1}"
min_fps=60
max_draw_calls=50

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# pinned CMD...: CMD on the bench's cores where taskset exists, else as it is.
pinned() {
  if command -v taskset >/dev/null; then taskset -c "$cores" "$@"; else "$@"; fi
}
# A fixed step leaves the frame loop unpaced: the loop otherwise sleeps to ~60 Hz, which
# would cap the measured rate just under the target. The scene plays the same either way.
report=$(LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
  SDL_VIDEODRIVER=offscreen pinned "$game" --scene sandbox --size 1280x720 --frames "$frames" \
  --fixed-dt 0.0166667 --seed 1 --report --data-dir "$data/data" 2>/dev/null | tail -n 1)

# The report is one line of JSON; both numbers are plain fields of it.
field() { grep -o "\"$1\":[0-9.eE+-]*" <<<"$report" | cut -d: -f2; }
fps=$(field fps)
draw_calls=$(field drawCalls)
if [ -z "$fps" ] || [ -z "$draw_calls" ]; then
  echo "render_targets: the game printed no report" >&2
  exit 1
fi

# median VALUES...: the middle one (the lower middle of an even count).
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# NAME MEASURED LIMIT at-least|at-most
target() {
  awk -v n="$1" -v m="$2" -v l="$3" -v k="$4" 'BEGIN {
    ok = (k == "at-least") ? (m >= l) : (m <= l)
    printf "target %s %.4g %.4g %s\n", n, m, l, ok ? "ok" : "over" }'
}
# From the program's start to the splash's first frame on the screen: the median of five runs,
# so neither one lucky start nor one start on a busy moment decides it.
max_first_frame_ms=200
starts=()
for run in 1 2 3 4 5; do
  r=$(LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen \
    pinned "$game" --size 1280x720 --frames 1 --seed 1 --report --data-dir "$data/start$run" \
    2>/dev/null | tail -n 1)
  ms=$(grep -o '"firstFrameMs":[0-9.eE+-]*' <<<"$r" | cut -d: -f2)
  [ -n "$ms" ] && starts+=("$ms")
done
if [ ${#starts[@]} -eq 0 ]; then
  echo "render_targets: the splash printed no report" >&2
  exit 1
fi
echo "startup: first frame after ${starts[*]} ms"
first_frame=$(median "${starts[@]}")

target render.sandbox_fps "$fps" "$min_fps" at-least
target render.sandbox_draw_calls "$draw_calls" "$max_draw_calls" at-most
target startup.first_frame_ms "$first_frame" "$max_first_frame_ms" at-most

# The combat level in a real window on a virtual display, the attack autopilot fighting,
# the renderer's two threads and the game pinned to two cores, unpaced, seed 1. One run's rate
# moves by a tenth with whatever else the machine is doing, so each target is the median of
# LEVEL_RUNS runs (3 unless set).
level_runs="${LEVEL_RUNS:-3}"
# level_fps NAME [FLAGS...]: such runs with the game's extra FLAGS, as target NAME.
level_fps() {
  local name=$1
  shift
  local rates=() run fps
  for ((run = 1; run <= level_runs; run++)); do
    report=$(LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
      xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$cores" "$game" --scene combattest \
      --autopilot attack --size 1280x720 --frames "$frames" --fixed-dt 0.0166667 --seed 1 \
      --report --data-dir "$data/$name$run" "$@" 2>/dev/null | tail -n 1)
    fps=$(field fps)
    [ -n "$fps" ] && rates+=("$fps")
  done
  if [ ${#rates[@]} -eq 0 ]; then
    echo "render_targets: the windowed combat level ($name) printed no report" >&2
    return
  fi
  echo "$name: ${rates[*]} fps"
  target "$name" "$(median "${rates[@]}")" 90 at-least
}
if command -v xvfb-run >/dev/null && command -v taskset >/dev/null; then
  level_fps render.level_fps_window
  # The same on OpenGL ES 3.0, the phones' API.
  level_fps render.level_fps_window_es --gl es
fi
