#!/usr/bin/env bash
# Speaks the commander's radio calls of content/sounds/radio/lines.tsv into
# content/sounds/radio/<clip>.wav: mono, 22050 Hz, 16-bit, through a radio band-pass with a
# little distortion and a squelch burst at each end. The WAVs are committed, so building and
# playing never need this script; run it again after editing lines.tsv.
# Needs espeak-ng and sox. The output is the same on every run (sox in repeatable mode).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/content/sounds/radio"
table="$dir/lines.tsv"
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make-radio-voices: $tool is not installed" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
# Radio squelch: a short burst of band-limited noise that fades out.
squelch() { # seconds, gain dB, output
  sox -R -n -r "$rate" -c 1 -b 16 "$3" synth "$1" pinknoise band 1900 1400 \
    fade q 0.004 "$1" "$(echo "$1" | awk '{print $1 * 0.7}')" gain "$2"
}
squelch 0.06 -24 "$work/open.wav"
squelch 0.16 -20 "$work/close.wav"

count=0
while IFS=$'\t' read -r clip text; do
  [ "$clip" = "clip" ] && continue # header
  [ -z "$clip" ] && continue
  # Clip names become file names: letters, digits and underscores only.
  if ! [[ "$clip" =~ ^[A-Za-z0-9_]+$ ]]; then
    echo "make-radio-voices: skipping bad clip name: $clip" >&2
    continue
  fi
  # A firm, slightly low male voice at a brisk pace; the text goes in as one argument.
  espeak-ng -v en-us+m3 -s 165 -p 38 -a 170 -w "$work/raw.wav" -- "$text"
  # Trim espeak's leading and trailing silence, leave headroom for the filters, then band-limit
  # and overdrive like a cockpit radio.
  sox -R "$work/raw.wav" -r "$rate" -c 1 -b 16 "$work/voice.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse gain -10 \
    highpass 350 lowpass 3200 overdrive 12 8 highpass 300 lowpass 3400 \
    compand 0.005,0.15 -70,-70,-40,-20,0,-4 -8 -70 0.005 gain -n -2 pad 0.02 0.03
  sox -R "$work/open.wav" "$work/voice.wav" "$work/close.wav" -b 16 "$dir/$clip.wav" gain -n -1
  count=$((count + 1))
done < "$table"
echo "make-radio-voices: wrote $count calls to $dir"
