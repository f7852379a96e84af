#!/usr/bin/env bash
# Runs one fuzz target for a fixed number of runs from its checked-in corpus.
#   fuzz/run.sh BINARY_DIR NAME RUNS
# New inputs the run finds go to a scratch folder in the build tree, never into the corpus;
# a failing input is written there too (crash-*, leak-*, timeout-*) and named in the output.
set -euo pipefail
bin_dir=$1 name=$2 runs=$3
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$bin_dir/scratch/$name"
rm -rf "$scratch"
# The store target writes a database per run; on a memory file system that takes no disk syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p "$scratch"
exec "$bin_dir/fuzz_$name" -runs="$runs" -seed=1 -timeout=20 -rss_limit_mb=2048 \
  -artifact_prefix="$scratch/" -print_final_stats=1 "$scratch" "$here/corpus/$name"
