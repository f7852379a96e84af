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
first_frame=$(printf '%s\n' "${starts[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

target render.sandbox_fps "$fps" "$min_fps" at-least
target render.sandbox_draw_calls "$draw_calls" "$max_draw_calls" at-most
target startup.first_frame_ms "$first_frame" "$max_first_frame_ms" at-most

# The combat level in a real window on a virtual display, the attack autopilot fighting,
# the renderer's two threads and the game pinned to two cores, unpaced, seed 1.
# level_fps NAME [FLAGS...]: one such run with the game's extra FLAGS, as target NAME.
level_fps() {
  local name=$1
  shift
  report=$(LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
    xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$cores" "$game" --scene combattest \
    --autopilot attack --size 1280x720 --frames "$frames" --fixed-dt 0.0166667 --seed 1 --report \
    --data-dir "$data/$name" "$@" 2>/dev/null | tail -n 1)
  local fps
  fps=$(field fps)
  if [ -n "$fps" ]; then
    target "$name" "$fps" 90 at-least
  else
    echo "render_targets: the windowed combat level ($name) printed no report" >&2
  fi
}
if command -v xvfb-run >/dev/null && command -v taskset >/dev/null; then
  level_fps render.level_fps_window
  # The same on OpenGL ES 3.0, the phones' API.
  level_fps render.level_fps_window_es --gl es
fi
