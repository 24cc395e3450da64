#!/usr/bin/env bash
# A hand-written scenario (upper-case section names, Windows line ends, a picture that is not a
# picture) loaded with the scenario frame's Load button and saved under a new name with its Save
# button, both dialogs answered as a user would: the saved file holds exactly the five approach
# sections with the loaded values; the pilot sections are never written.
# Usage: scenario_round_trip_test.sh HEADLESS_BINARY FIXTURE_DIR
set -uo pipefail
headless=$1
fixtures=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-scenario.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Scenarios" "$work/no-sim"
chmod 700 "$work/no-sim"
cp "$fixtures/hand_written.scn" "$work/home/Scenarios/"
printf 'this is text, not a picture\n' > "$work/not_a_picture.png"
fail() { echo "FAIL: $1"; echo "--- output ---"; echo "$output"; exit 1; }

cd "$work"  # the scenario names its picture relative to the working folder
output=$(VANTORRA_SIM_DIR="$work/no-sim" QT_QPA_PLATFORM=offscreen "$headless" --program-folder "$work/home" \
  --pick hand_written.scn --click cmdLoadPilot --print txtPilotName --print lblPilotImage \
  --pick "Copy of hand written" --click cmdSavePilot --print lblCurrentPilotFile 2>&1)
code=$?
[ "$code" -eq 0 ] || fail "vantorra-headless ended with $code"
case $output in *"FileDialog: Select a Scenario to Load"*"FileDialog: Save the Scernario As"*) ;;
  *) fail "the load and the save dialog were not both shown" ;; esac
case $output in *"txtPilotName=Test Pilot"*) ;; *) fail "the pilot name was not loaded" ;; esac
case $output in *"lblPilotImage="$'\n'*) ;; *) fail "a file that is no picture was taken as the pilot picture" ;; esac
saved="$work/home/Scenarios/Copy of hand written.scn"
[ -f "$saved" ] || fail "nothing saved as $saved"
cmp "$saved" "$fixtures/hand_written_saved.scn" || {
  diff <(cat -A "$saved") <(cat -A "$fixtures/hand_written_saved.scn")
  fail "the saved file differs"
}
case $output in *"lblCurrentPilotFile=.../Scenarios/Copy of hand written.scn"*) ;; *) fail "the saved file is not the current scenario" ;; esac
echo "ok"
