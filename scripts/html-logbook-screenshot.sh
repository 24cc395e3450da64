#!/usr/bin/env bash
# Renders the pilot's HTML log book of three sample flights (two evaluated, one crash) with
# headless Chromium: scripts/html-logbook-screenshot.sh OUT.png [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
build=${2:-build/release}
if ! command -v chromium >/dev/null; then
  sudo -n true 2>/dev/null && sudo apt-get install -y chromium || apt-get install -y chromium
fi
cmake --build "$build" --target logbook-sample > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tests/logbook-sample" "$work/Pilot.SCN" > /dev/null
chromium --headless --no-sandbox --disable-gpu --window-size=1000,2600 --screenshot="$out" "file://$work/Pilot.htm" 2>/dev/null
echo "$out (from $work/Pilot.htm; flight log: $(wc -l < "$work/Pilot.dat") lines)"
