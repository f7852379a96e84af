#!/usr/bin/env bash
# Runs every benchmark program in the given directory, then repeats their target lines last.
set -uo pipefail
dir="${1:-.}"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 --benchmark_color=false 2>&1 | tee -a "$out" || status=1
done
# The game itself, drawing the sandbox (built next to the benchmarks).
game="$dir/../app/zerathon"
if [ -x "$game" ]; then
  echo "== render"
  "$dir/render_targets.sh" "$game" | tee -a "$out" || status=1
  echo "== memory"
  "$dir/memory_targets.sh" "$game" "$dir/gl_floor" | tee -a "$out" || status=1
fi
echo
echo "== targets"
grep '^target ' "$out"
exit $status
