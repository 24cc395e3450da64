#!/usr/bin/env bash
# Screenshots of the log-book viewers on generated flight logs: scripts/viewer-screenshots.sh [OUT]
# Runs vantorra-harness under xvfb-run; a print goes to a PDF, shown as a PNG through pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/viewer-screenshots}")

scripts/install-deps.sh
missing=()
for p in xvfb xauth poppler-utils fonts-liberation2; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/build.sh --release vantorra-harness
harness=build/release/tests/vantorra-harness
mkdir -p "$out"

. scripts/sample_log_books.sh
flight_log 120 > "$out/Pilot120.dat"
flight_log 3 > "$out/Pilot3.dat"

run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$harness" --window pilotlog "$@"; }
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --png "$out/pilotlog-last-page.png" --dump > "$out/pilotlog-last-page.json"
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --page 2 --png "$out/pilotlog-page-2.png"
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --aircraft "Beech Baron 58" --png "$out/pilotlog-baron.png" \
    --dump > "$out/pilotlog-baron.json"
run --dat "$out/Pilot3.dat" --pilot "Joe Bloggs" --print-pdf "$out/pilotlog-print.pdf" --png "$out/pilotlog-after-print.png" \
    --dump > "$out/pilotlog-print.json"
pdftoppm -png -r 72 -singlefile "$out/pilotlog-print.pdf" "$out/pilotlog-print"
echo "Screenshots in $out"
