#!/usr/bin/env bash
# Makes the location sounds shipped in data/locations: each a short spoken sentence, synthesised
# with espeak-ng and turned into 16-bit mono PCM at 22050 Hz with sox. Run by hand when a
# sentence changes (apt-get install espeak-ng sox); the WAV files are kept in the repository.
# usage: scripts/make-location-sounds.sh [DATA_FOLDER]
set -euo pipefail
data=${1:-$(dirname "$0")/../data}
out=$data/locations
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file name (its box) and sentence
sounds=(
  "N47_29_7#E008_32.wav|You are abeam the field on the downwind leg. Keep the circuit height."
  "LANDED#N47_28#E008_32.wav|Welcome back to the field. Taxi clear of the runway when you can."
)
for entry in "${sounds[@]}"; do
  name=${entry%%|*}
  text=${entry#*|}
  espeak-ng -v en-gb -s 150 -w "$work/voice.wav" -- "$text"
  sox "$work/voice.wav" -r 22050 -c 1 -b 16 -e signed-integer "$out/$name" norm -3
done
