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
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/build.sh --release vantorra-harness
harness=build/release/tests/vantorra-harness
mkdir -p "$out"

# A flight log of n flights: one header line, 109 TAB-separated columns, CR LF line ends.
generate() {
  awk -v n="$1" 'BEGIN {
    printf "Date"; for (c = 1; c < 109; c++) printf "\tColumn%d", c; printf "\r\n";
    for (i = 1; i <= n; i++) {
      for (c = 0; c < 109; c++) col[c] = "0";
      col[0] = sprintf("%02d%02d%02d%02d%02d", 1 + i % 28, 1 + i % 12, 14 + int(i / 60), 8 + i % 12, i % 60);
      col[9] = "0.5"; col[18] = "85";
      col[36] = (i % 4 == 0) ? "Beech Baron 58" : "Cessna 172 Skyhawk";
      col[97] = (i % 4 == 0) ? "BE58" : "C172";
      col[98] = sprintf("N%d", 1000 + i % 7);
      col[99] = "VTR"; col[100] = sprintf("%d", 100 + i);
      col[101] = (i % 2) ? "EGLL" : "EGKK"; col[102] = (i % 2) ? "EGKK" : "EGLL";
      col[39] = sprintf("%d", 1800 + 37 * i); col[43] = sprintf("%d", 72000 * (3 + i % 9) + 3600);
      col[103] = sprintf("%d", 1500 + 29 * i); col[104] = sprintf("%d", 300 + 8 * (i % 10));
      col[105] = sprintf("%d", 120 * (i % 5)); col[106] = sprintf("%d", 2400 + 45 * i);
      line = col[0]; for (c = 1; c < 109; c++) line = line "\t" col[c];
      printf "%s\r\n", line;
    }
  }'
}
generate 120 > "$out/Pilot120.dat"
generate 3 > "$out/Pilot3.dat"

run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$harness" --window pilotlog "$@"; }
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --png "$out/pilotlog-last-page.png" --dump > "$out/pilotlog-last-page.json"
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --page 2 --png "$out/pilotlog-page-2.png"
run --dat "$out/Pilot120.dat" --pilot "Joe Bloggs" --aircraft "Beech Baron 58" --png "$out/pilotlog-baron.png" \
    --dump > "$out/pilotlog-baron.json"
run --dat "$out/Pilot3.dat" --pilot "Joe Bloggs" --print-pdf "$out/pilotlog-print.pdf" --png "$out/pilotlog-after-print.png" \
    --dump > "$out/pilotlog-print.json"
pdftoppm -png -r 72 -singlefile "$out/pilotlog-print.pdf" "$out/pilotlog-print"
echo "Screenshots in $out"
