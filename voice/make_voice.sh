#!/usr/bin/env bash
# Makes the instructor's voice from the phrase list: one WAV per phrase (8-bit mono, 11,025 Hz,
# spoken by espeak-ng and converted by sox) under the Sound folder, and the [Sound Files]
# captions of the captions file. Does nothing when the stamp file says the list was made into
# that folder and every file is there.
#   make_voice.sh PHRASES SOUND_FOLDER CAPTIONS_FILE STAMP_FILE
#   make_voice.sh --one WAV TEXT        (one file; an empty text gives a pause)
set -euo pipefail

if [ "${1:-}" = "--one" ]; then
  out=$2 text=$3
  tmp="$out.part$$"
  if [ -z "$text" ]; then
    # A pause as long as its name says ("Pause125ms.wav"), else a quarter of a second.
    ms=$(basename "$out" | sed -n 's/^[^0-9]*\([0-9][0-9]*\)ms\..*$/\1/p')
    sox -q -n -r 11025 -c 1 -b 8 -e unsigned-integer -t wav "$tmp" trim 0 "$(awk "BEGIN { print ${ms:-250} / 1000 }")"
  else
    espeak-ng -v en-gb -s 160 -w "$tmp.speech" "$text"
    sox -q "$tmp.speech" -r 11025 -c 1 -b 8 -e unsigned-integer -t wav "$tmp" norm -3
    rm -f "$tmp.speech"
  fi
  mv -f "$tmp" "$out"
  exit 0
fi

phrases=$1 sound=$2 captions=$3 stamp=$4
self="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"
wanted=$(cat "$phrases" "$self" | sha256sum | cut -d' ' -f1)

# The lines of the list: folder|file|text, without comments and blank lines.
rows() { grep -v '^[[:space:]]*\(#\|$\)' "$phrases"; }

complete=yes
[ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ] || complete=no
if [ $complete = yes ]; then
  while IFS='|' read -r folder file _; do
    [ -e "$sound/$folder/$file" ] || { complete=no; break; }
  done < <(rows)
fi

if [ $complete = no ]; then
  for tool in espeak-ng sox; do
    command -v $tool > /dev/null || { echo "make_voice: $tool is missing (run scripts/install-deps.sh)" >&2; exit 1; }
  done
  rows | cut -d'|' -f1 | sort -u | while read -r folder; do mkdir -p "$sound/$folder"; done
  work=$(mktemp -d "$sound/voice-work.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  # Quick: every text in one speech, a long break after each, cut apart at the breaks (no
  # phrase pauses that long). When the pieces do not come out one a phrase, file by file.
  rows | awk -F'|' '$3 != ""' > "$work/spoken"
  {
    echo '<speak>'
    cut -d'|' -f3 "$work/spoken" | sed -e 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/$/ <break time="1200ms"\/>/'
    echo '</speak>'
  } > "$work/all.ssml"
  mkdir "$work/pieces"
  espeak-ng -m -v en-gb -s 160 -w "$work/all.wav" -f "$work/all.ssml"
  sox -V1 "$work/all.wav" -r 11025 -c 1 -b 8 -e unsigned-integer "$work/pieces/p.wav" \
    silence 1 0.01 0.5% 1 0.8 0.5% : newfile : restart
  find "$work/pieces" -name '*.wav' -size -100c -delete
  if [ "$(find "$work/pieces" -name '*.wav' | wc -l)" -eq "$(wc -l < "$work/spoken")" ]; then
    paste -d'|' <(find "$work/pieces" -name '*.wav' | sort) <(cut -d'|' -f1,2 "$work/spoken") |
      perl -e 'my $root = shift; while (<STDIN>) { chomp; my ($piece, $folder, $file) = split /\|/;
                 rename $piece, "$root/$folder/$file" or die "$file: $!\n" }' "$sound"
  else
    rows | awk -F'|' '$3 != "" { printf "%s/%s/%s%c%s%c", root, $1, $2, 0, $3, 0 }' root="$sound" |
      xargs -0 -n 2 -P "${VOICE_JOBS:-3}" "$self" --one
  fi
  rows | awk -F'|' '$3 == "" { printf "%s/%s/%s%c%c", root, $1, $2, 0, 0 }' root="$sound" |
    xargs -0 -n 2 -r "$self" --one
  echo "$wanted" > "$stamp"
fi

# The captions: keys as the players look them up (Boeing 737 and Cessna 152 files keep their
# sub-folder), the first caption of a key wins.
export SECTION
SECTION=$(rows | awk -F'|' '
  { key = $2
    if ($1 ~ /\/b737$/) key = "B737\\" key
    if ($1 ~ /\/c152$/) key = "C152\\" key
    upper = toupper(key)
    if ($3 == "" || seen[upper]++) next
    printf "%s=%s\n", key, $3 }')
tmp="$captions.part$$"
awk '
  /^\[/ { inside = ($0 ~ /^\[Sound Files\]/) }
  /^\[Sound Files\]/ { print; printf "%s\n\n", ENVIRON["SECTION"]; next }
  !inside { print }' "$captions" > "$tmp"
if cmp -s "$tmp" "$captions"; then rm -f "$tmp"; else mv -f "$tmp" "$captions"; fi
