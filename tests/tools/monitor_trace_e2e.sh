#!/usr/bin/env bash
# End to end: monitor-trace against vantorra-sim --lockstep playing the fixture flights.
# usage: monitor_trace_e2e.sh VANTORRA_SIM MONITOR_TRACE FLIGHTS_FOLDER
#          [all|GROUP]
# GROUP: one of the groups named in `groups` below; each is a test of its own, so that they run
# side by side.
set -uo pipefail
sim=$1
trace=$2
flights=$3
group=${4:-all}
groups=(all flights approaches odd_moves slow_finals turns wobbles late_connects rollouts touchdowns
        late_side_steps replays_beside_a_parallel replays_on_converging_runways replays_near_the_ground circles)
if [[ " ${groups[*]} " != *" $group "* ]]; then
  echo "monitor_trace_e2e.sh: no group $group (${groups[*]})" >&2
  exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/monitor-trace-e2e-XXXXXX")
failures=0
source "$(dirname "$0")/lockstep_standin.sh"
trap 'stop_sim; rm -rf "$work"' EXIT

# in_group NAME...: the flights of one of these groups are flown in this run.
in_group() {
  local name
  for name in all "$@"; do [[ $group == "$name" ]] && return 0; done
  return 1
}

# The per-aircraft options of the next flights (Aircraft.dat in the program folder), if any.
aircraft_dat=

# fly SCRIPT POLLS [--set NAME=VALUE]...: the trace of one flight in $work/trace. SCRIPT is a
# fixture flight's name, or a path.
fly() {
  local script=$1 polls=$2
  shift 2
  rm -rf "$work/program" "$work/config"
  mkdir -p "$work/program" "$work/config"
  [[ -n $aircraft_dat ]] && printf '%s' "$aircraft_dat" > "$work/program/Aircraft.dat"
  local path=$script
  [[ $path == /* ]] || path=$flights/$script
  start_sim "$path" --write-log "$work/writes.log"
  VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
    "$trace" --program-folder "$work/program" "$@" --polls "$polls" > "$work/trace" 2> "$work/trace.err"
  local code=$?
  stop_sim
  if [[ $code -ne 0 ]]; then
    echo "FAIL $script: monitor-trace exited $code"
    cat "$work/trace.err"
    failures=$((failures + 1))
  fi
}

# expect NAME COUNT PATTERN: the trace has COUNT lines matching PATTERN (extended regex).
expect() {
  local name=$1 count=$2 pattern=$3
  local got
  got=$(grep -cE -- "$pattern" "$work/trace")
  if [[ $got -ne $count ]]; then
    echo "FAIL $name: $count lines expected matching '$pattern', got $got"
    failures=$((failures + 1))
  fi
}

# expect_write NAME COUNT OFFSET BYTES: the stand-in's write log has COUNT writes of BYTES (hex)
# to OFFSET.
expect_write() {
  local name=$1 count=$2 offset=$3 bytes=$4
  local got
  got=$(grep -cP -- " 0x$offset [0-9]+ $bytes\$" "$work/writes.log")
  if [[ $got -ne $count ]]; then
    echo "FAIL $name: $count writes of $bytes to $offset expected, got $got"
    failures=$((failures + 1))
  fi
}

if in_group flights; then
# The circuit: taxi, take-off, cruise, landing, touchdown, evaluation and the flight's end.
# Taxiing at the start and again after the landing roll; the take-off begins on the runway at
# 35 kt.
fly circuit.flight 1470
expect circuit 2 $'\tmode\tTaxiing$'
expect circuit 1 $'\tmode\tTakeOff$'
expect circuit 1 $'\tmode\tCruise$'
expect circuit 1 $'\tmode\tLanding$'
expect circuit 1 $'\tsound\tPlayAndPurge\tTouchdown.WAV\t0\t0$'
expect circuit 1 $'\tcall\tLandingComputeAndSpeak\t'
expect circuit 1 $'\tcall\tEndFlight\t1$'
expect circuit 1 $'\tend\t.*FlightNumber=2\tcmdConnect=Disconnect$'
cp "$work/trace" "$work/circuit.trace"

# A crash in the air and one on water: the right message, the report, the disconnect.
fly crash_air.flight 100
expect crash_air 1 $'\tsound\tPlayAndPurge\tYouCrashedThePlane1.WAV\t0\t0$'
expect crash_air 1 $'\tcall\tGenerateCrashReport$'
expect crash_air 1 $'\tend\t.*cmdConnect=Connect$'
expect crash_air 1 $'\trecord\t1\t.*Crashed=-1'

fly crash_water.flight 100
expect crash_water 1 $'\tsound\tPlayAndPurge\tLooksLikeYouveCrashedThePlaneInWater.wav\t0\t0$'
expect crash_water 1 $'\tcall\tGenerateCrashReport$'
expect crash_water 1 $'\tend\t.*cmdConnect=Connect$'

# Gear up on the runway: a crash landing.
fly gear_up.flight 170
expect gear_up 1 $'\tsound\tPlayAndPurge\tLooksLikeYouveCrashedThePlane.WAV\t0\t0$'
expect gear_up 1 $'\tcall\tGenerateCrashReport$'
expect gear_up 1 $'\tend\t.*cmdConnect=Connect$'

# Touch-and-go: the flight ends on the runway without a landing evaluation, then Take Off.
fly touch_and_go.flight 200
expect touch_and_go 1 $'\tcall\tEndFlight\t1$'
expect touch_and_go 0 $'\tcall\tLandingComputeAndSpeak'
expect touch_and_go 1 $'\tmode\tTakeOff$'
expect touch_and_go 1 $'\tend\t.*FlightNumber=2\tcmdConnect=Disconnect$'

# A pause: the polls go on, nothing is checked while it lasts.
fly pause.flight 110
pause_events=$(awk -F'\t' '$1 > 41 && $1 < 80 && $2 != "end"' "$work/trace" | wc -l)
if [[ $pause_events -ne 0 ]]; then
  echo "FAIL pause: $pause_events events while paused"
  failures=$((failures + 1))
fi
expect pause 1 $'\tend\tPollCount=110\t'

# Ten polls without an answer: the link is opened again and monitoring goes on (80 ticks less
# the ten unanswered and the one that opens the link again).
fly link_drop.flight 80
expect link_drop 1 $'\tend\tPollCount=69\t.*cmdConnect=Disconnect$'

# Repeat after landing: the landed flight ends once, then the approach starts again.
fly repeat_after_landing.flight 200 --set chkRepeatAfterLanding=1
expect repeat 1 $'\tcall\tEndFlight\t1$'
expect repeat 1 $'\tcall\tLandingComputeAndSpeak\t'
expect repeat 1 $'\tsound\tPlayAndPurge\tAVDRDisconnect.wav\t0\t0$'
expect repeat 1 $'\tend\t.*FlightNumber=1\tcmdConnect=Disconnect$'

# A light take-off roll begun without "ready for take off": Take Off on the ground at 35 kt,
# the polls from 26 kt counted as taxiing too fast, and the straight roll judged against its own
# heading.
fly takeoff_roll.flight 140
expect takeoff_roll 1 $'\tmode\tTakeOff$'
expect takeoff_roll 1 $'\tdisplay\tDisplayFSMessage\tTake Off...\t6$'
expect takeoff_roll 0 $'\tsound\tPlayPerhaps\tPoorTakeOffSteering.wav\t'
expect takeoff_roll 1 $'\trecord\t1\t.*TaxiTooFast=[1-9]'
expect takeoff_roll 0 $'\trecord\t.*PoorTakeoffSteering='
expect takeoff_roll 0 $'\tmode\tCruise$'

# The run-up: each control check confirmed once, the main exit once.
fly runup.flight 150
expect runup 1 $'\tsound\tPlayPerhaps\tMainExitClosedandCheckComplete.wav\t106\t30\t16$'
expect runup 1 $'\tsound\tPlayPerhaps\tFlapsCheckComplete.wav\t100\t30\t4$'
expect runup 1 $'\tsound\tPlayPerhaps\tElevatorCheckComplete.wav\t86\t30\t4$'
expect runup 1 $'\tsound\tPlayPerhaps\tAileronCheckComplete.wav\t87\t30\t4$'
expect runup 1 $'\tsound\tPlayPerhaps\tRudderCheckComplete.wav\t88\t30\t4$'

# Taxiing in a crosswind from ahead on the left: the left aileron asked for and counted until
# the stick is held full left.
fly taxi_crosswind.flight 90
expect taxi_crosswind 1 $'\trecord\t1\t.*PoorAileronTaxiWind\\(0\\)=[1-9]'
last_aileron=$(grep -P '\tTaxiInWindWithLeftAileronUp.wav\t' "$work/trace" | tail -1 | cut -f1)
if [[ -z $last_aileron || $last_aileron -gt 50 ]]; then
  echo "FAIL taxi_crosswind: left aileron asked for until poll ${last_aileron:-none}, the stick is full left from 46"
  failures=$((failures + 1))
fi

# A heavy aircraft's roll with the V-speed boxes filled: each call-out once.
fly b737_roll.flight 90 --set txtV1=140 --set txtVr=145 --set txtV2=150
expect b737_roll 1 $'\tsound\tPlayPerhaps\t80Kts.wav\t100\t30\t4$'
expect b737_roll 1 $'\tsound\tPlayPerhaps\tV1.wav\t97\t30\t4$'
expect b737_roll 1 $'\tsound\tPlayPerhaps\tRotate.wav\t98\t30\t4$'
expect b737_roll 1 $'\tsound\tPlayPerhaps\tV2.wav\t99\t30\t4$'

# A Cessna 172's pre-flight: each item of the briefing once (the throttle's requests stand two
# polls at one flight-time second, the tip and the fuel total only one), the oil pressure after
# the start and the fuel pump left on.
fly c172_preflight.flight 75 --aircraft c172 --set chkSpokenTips=1
expect c172_preflight 2 $'\tsound\tPlayPerhaps\tPreFlightChecksSuggestion.wav\t81\t30\t8$'
expect c172_preflight 1 $'\tsound\tPlayAlwaysSoundRoot\tTeachAdvancingFlightModes.wav$'
expect c172_preflight 1 $'\tsound\tPlayAlways\tc172\\\\FuelOurTotalIsPercent.WAV$'
expect c172_preflight 1 $'\tsound\tSpeakThisNumberAlways\t42$'
expect c172_preflight 1 $'\tsound\tPlayPerhaps\tc172\\\\TaxiInstrumentsAdvice.wav\t63\t30\t4$'
expect c172_preflight 2 $'\tsound\tPlayPerhaps\tc172\\\\FuelOneOrBothTanksLow.wav\t66\t30\t4$'
expect c172_preflight 1 $'\tsound\tPlayPerhaps\tc172\\\\CheckOilPressure.wav\t57\t30\t4$'
expect c172_preflight 4 $'\tsound\tPlayPerhaps\tc172\\\\FuelPumpOff.wav\t58\t30\t4$'
expect c172_preflight 0 $'\tsound\t.*b737'

# A Boeing 737 flight: the oil pressure after each start, each fuel control lever's mixture
# write, seat belts as required through 10,000 ft, the minimums of a 200 ft decision height.
fly b737_flight.flight 920 --aircraft b737
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\CheckOilPressure.wav\t57\t30\t4$'
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\CheckOilPressure.wav\t53\t30\t4$'
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\TaxiInstrumentsAdvice.wav\t63\t30\t4$'
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\SeatbeltsAsRequired.wav\t93\t30\t4$'
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\ApproachingMinimums.wav\t96\t30\t4$'
expect b737_flight 1 $'\tsound\tPlayPerhaps\tb737\\\\Minimums.wav\t95\t30\t4$'
expect_write b737_flight 1 0891 40
expect_write b737_flight 1 0929 40

# A night taxi with the navigation and taxi lights switched off at 30 s, both lights monitored:
# their reminders 7 s later and every 7 s after, one of them played in any 31 polls.
aircraft_dat=$'MonitorLights2-Stand-in Cessna 172=1\r\nMonitorLights3-Stand-in Cessna 172=1\r\n'
fly night_taxi_lights.flight 190
aircraft_dat=
expect night_taxi 0 $'\tsound\tPlayPerhaps\tLights(Beacon|Strobes|Landing)'
first_reminder=$(grep -P '\tsound\tPlayPerhaps\tLightsNavOn.wav\t14\t30\t4$' "$work/trace" | head -1 | cut -f1)
if [[ -z $first_reminder || $first_reminder -lt 73 || $first_reminder -gt 77 ]]; then
  echo "FAIL night_taxi: the first reminder at poll ${first_reminder:-none}, due 7 s after the lights went off at 30 s"
  failures=$((failures + 1))
fi
expect night_taxi 1 "^$first_reminder"$'\tsound\tPlayPerhaps\tLightsTaxiOn.wav\t14\t30\t4$'
if ! awk -F'\t' '$2 == "played" && $3 ~ /^Lights/ { if (last && $1 - last <= 30) exit 1; last = $1; n++ } END { exit n < 3 }' \
    "$work/trace"; then
  echo "FAIL night_taxi: the played light messages are not one in every 31 polls"
  grep -P '\tplayed\tLights' "$work/trace"
  failures=$((failures + 1))
fi

# COM2 on 121.90 from the first poll, engine 1 running: no fire until the pilot tunes away and
# back; then one write of engine 1's fire bit (besides the fires cleared at Connect).
fly com2_fire.flight 80
fires=$(grep -cP ' 0x3366 1 (?!00$)' "$work/writes.log")
if [[ $fires -ne 1 ]] || ! grep -qP ' 0x3366 1 01$' "$work/writes.log"; then
  echo "FAIL com2_fire: one write of 01 to 3366 after Connect's 00 expected, got:"
  grep -P ' 0x3366 ' "$work/writes.log"
  failures=$((failures + 1))
fi
expect com2_fire 2 $'\tsound\tPlayPerhaps\tClearThroat1.wav\t14\t1\t120$'

fi

if in_group approaches; then
# Approaches to the stand-in field, its runway data loaded. The ILS approach fills the ILS sums
# and holds the glideslope to the flare; the visual one fills the visual sums.
runways=$flights/../runways/approach_field.txt
fly ils_approach.flight 420 --runways "$runways" --seed 7
expect ils 1 $'\tcall\tLandingComputeAndSpeak\tILSGlideslopeDeviationSum=[1-9][0-9]*\tILSLocalizerDeviationSum=[1-9][0-9]*\t.*\tILSGlideslopeSamples=[1-9][0-9]*\tILSLocalizerSamples=[1-9][0-9]*\t.*\tGlideslopeHeldToFlare=-1\t'
# The runway is named when it is chosen at 500 ft, and again 0.3 nm from its threshold: the
# stand-in's aircraft has no performance data, and an unknown stall speed sets the reach to 0.3 nm.
expect ils 2 $'\tcall\tWeAreLandingAtRunway$'

fly visual_approach.flight 420 --runways "$runways" --seed 7
expect visual 1 $'\tcall\tLandingComputeAndSpeak\t.*\tNonILSGlideslopeDeviationSum=[1-9][0-9]*\tNonILSLocalizerDeviationSum=[1-9][0-9]*\t.*\tNonILSGlideslopeSamples=[1-9][0-9]*\tNonILSLocalizerSamples=[1-9][0-9]*\tGlideslopeHeldToFlare=0\tVisualGlideslopeHeldToFlare=-1$'
expect visual 0 $'\tcall\tLandingComputeAndSpeak\t.*\tILSGlideslopeSamples=[1-9]'
expect visual 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'

# The same approach flown 250 ft beside the centre line: the touchdown is judged off the runway
# surface by the program's own geometry, and the pilot's log book says so.
mkdir -p "$work/pilot"
fly off_runway.flight 420 --runways "$runways" --seed 7 --scenario "$work/pilot/Pilot.SCN"
expect off_runway 1 $'\tcall\tLandingComputeAndSpeak\t'
expect off_runway 0 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
if ! grep -qF "Landed without a proper approach OR off runway surface." "$work/pilot/Pilot.htm" 2>/dev/null; then
  echo "FAIL off_runway: the pilot's log book does not say the touchdown was off the runway surface"
  failures=$((failures + 1))
fi

# guided NAME WHEN COUNT WAV: COUNT requests of WAV (a glob) in the trace, before or after the
# landing runway is chosen at 500 ft (WHEN: before or after), more than none with COUNT "some".
guided() {
  local name=$1 when=$2 count=$3 wav=$4
  local got
  got=$(awk -F'\t' -v when="$when" -v wav="$wav" '
    $2 == "call" && $3 == "WeAreLandingAtRunway" { known = 1 }
    $2 == "sound" && $3 == "PlayPerhaps" && index($4, wav) == 1 && (known ? "after" : "before") == when { n++ }
    END { print n + 0 }' "$work/trace")
  if [[ $count == some && $got -eq 0 || $count != some && $got -ne $count ]]; then
    echo "FAIL $name: $count requests of $wav $when the landing runway is known expected, got $got"
    failures=$((failures + 1))
  fi
}

# A final on the centre line and the glide path with NAV1 on another runway's ILS, its needles
# half deflected: they guide until the landing runway is known, and not once after it. On the
# runway's own ILS they guide all the way down. (The go-around calls ask for a steeper descent.)
fly final_other_ils.flight 320 --runways "$runways" --seed 7
# Named as it is chosen at 500 ft and again 0.3 nm from its threshold, as on the ILS approach.
expect other_ils 2 $'\tcall\tWeAreLandingAtRunway$'
guided other_ils before some LineUpWithTheCentreLine
guided other_ils before some AboveGlideSlope
guided other_ils after 0 LineUpWithTheCentreLine
guided other_ils after 0 AboveGlideSlope
sed 's/nav1=111.75/nav1=110.30/' "$flights/final_other_ils.flight" >"$work/final_own_ils.flight"
fly "$work/final_own_ils.flight" 320 --runways "$runways" --seed 7
guided own_ils after some LineUpWithTheCentreLine
guided own_ils after some AboveGlideSlope

# The rough final: the same counts on every run with the same seed.
fly rough_final.flight 400 --runways "$runways" --seed 7
rough_record=$(grep -E $'\trecord\t1\t' "$work/trace" | head -1 | cut -f3-)
expect rough 1 $'\trecord\t1\t(.*\t)?BankRightExcess=12(\t|$)'
expect rough 1 $'\trecord\t1\t(.*\t)?Stalled=3(\t|$)'
expect rough 1 $'\trecord\t1\t(.*\t)?DescendingTooFast=31(\t|$)'
expect rough 1 $'\trecord\t1\t(.*\t)?FlapsNotSetForLanding=[1-9][0-9]*(\t|$)'
fly rough_final.flight 400 --runways "$runways" --seed 7
if [[ $(grep -E $'\trecord\t1\t' "$work/trace" | head -1 | cut -f3-) != "$rough_record" ]]; then
  echo "FAIL rough: the record differs between two runs with the same seed"
  failures=$((failures + 1))
fi

fi

# The visual approach flown into the 500 ft poll (73.5 s, poll 147) along its sixteen polls from
# 66 s, FEET apart: in a steady turn of RATE degrees a second (right positive) that leaves the
# aircraft SHORT degrees short of the path's course at the 500 ft point, rolling out just after
# it (or, STRAIGHT given, rolled out STRAIGHT polls before it, on the path since), or straight along the path with the position WOBBLE ft either side of it in turn (right
# first, or left where WOBBLE is negative); the nose
# CRAB degrees off the course flown (CRAB "-": the fixture's own nose, 280, a degree or two off the
# path). From 74 s the flight goes on as flown. On the converging
# field, a track read a few degrees behind a turn from the left points at runway 26, and one side
# of a wobble at 26 or 30. Each flight is judged on runway 28, chosen at 500 ft.
shaped_final() {
  awk -v feet="$1" -v rate="$2" -v short="$3" -v wobble="$4" -v crab="$5" -v straight="${6:-0}" "$visual_path$final_500"'
    END {
      read_final()
      per_poll = rate / 2
      c500 = course - (per_poll > 0 ? short : per_poll < 0 ? -short : 0)
      north[15] = 0; east[15] = 0; hdg[15] = c500
      for (k = 1; k <= 15; k++) {
        turning = k > straight ? k - straight : 0
        chord = (c500 - per_poll * (turning > 0 ? turning - 0.5 : 0)) * pi / 180
        north[15 - k] = north[16 - k] - feet * cos(chord)
        east[15 - k] = east[16 - k] - feet * sin(chord)
        hdg[15 - k] = c500 - per_poll * turning
      }
      for (i = 1; i <= n; i++) {
        split(lines[i], f, " ")
        if (f[1] == 80) {
          as_flown(65.5)
          for (k = 0; k <= 15; k++) {
            aside = k % 2 ? wobble : -wobble
            r = (hdg[k] + 90) * pi / 180
            keyframe(66 + k / 2, north[k] + aside * cos(r), east[k] + aside * sin(r), hdg[k] + crab)
          }
          as_flown(74)
        }
        print lines[i]
      }
    }' "$flights/visual_approach.flight"
}

# score_of NAME RUNWAYS [POLLS]: the landing score of $work/NAME.flight flown against RUNWAYS by a
# scenario's pilot for POLLS polls (420); the trace in $work/trace, the log book
# $work/pilot/Pilot.htm.
score_of() {
  local name=$1 runways=$2
  rm -rf "$work/pilot"
  mkdir -p "$work/pilot"
  fly "$work/$name.flight" "${3:-420}" --runways "$runways" --seed 7 --scenario "$work/pilot/Pilot.SCN"
  grep -o 'Landing Score:[0-9.]*' "$work/pilot/Pilot.htm" 2>/dev/null
}

# judged_on_runway_28 NAME RUNWAYS: the flight $work/NAME.flight, a variant of the visual
# approach, flown against the runway data file RUNWAYS, has runway 28 chosen in the poll that
# descends through 500 ft and is judged and scored as the visual approach itself.
judged_on_runway_28() {
  local name=$1 runways=$2
  score_of "$name" "$runways" >/dev/null
  expect "$name" 1 $'^147\tcall\tWeAreLandingAtRunway$'
  expect "$name" 0 $'\tNoRunwayForLanding.wav\t'
  expect "$name" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
  if ! grep -qF "Landing Score:101.10" "$work/pilot/Pilot.htm" 2>/dev/null; then
    echo "FAIL $name: not the landing score of the visual approach: $(grep -o 'Landing Score:[0-9.]*' "$work/pilot/Pilot.htm")"
    failures=$((failures + 1))
  fi
}

# The start of the awk programs that move polls of the visual approach: they read its lines into
# lines[1..n] and its keyframes at 60 and 80 s; then at(t, i) is its latitude (i 1) or longitude
# (i 2) at t between them and, once read_path() has run, path its course (radians) and coslat
# the cosine of its latitude.
visual_path='
    function at(t, i) { return p60[i] + (p80[i] - p60[i]) * (t - 60) / 20 }
    function read_path() {
      pi = atan2(0, -1)
      coslat = cos(p60[1] * pi / 180)
      path = atan2((p80[2] - p60[2]) * coslat, p80[1] - p60[1])
    }
    $1 == 60 || $1 == 80 {
      split($2, la, "="); split($3, lo, "=")
      if ($1 == 60) { p60[1] = la[2]; p60[2] = lo[2] } else { p80[1] = la[2]; p80[2] = lo[2] }
    }
    { lines[++n] = $0 }
'

# What the awk programs that reshape the polls into the 500 ft one (73.5 s) add to that: once
# read_final() has run, course is the path's course in degrees and lat500, lon500 the 500 ft
# point; keyframe(t, north, east, hdg) is a keyframe NORTH and EAST ft of it, the nose on HDG (no
# nose where the program's crab is "-"), and as_flown(t) the flight as flown at t.
final_500='
    function read_final() {
      read_path()
      course = path * 180 / pi; if (course < 0) course += 360
      lat500 = at(73.5, 1); lon500 = at(73.5, 2)
    }
    function keyframe(t, north, east, hdg) {
      printf "%-4s lat=%.10f lon=%.10f", t, lat500 + north / 6076 / 60, lon500 + east / 6076 / 60 / coslat
      printf crab == "-" ? "\n" : sprintf(" hdg=%.2f\n", hdg)
    }
    function as_flown(t) {
      keyframe(t, (at(t, 1) - lat500) * 6076 * 60, (at(t, 2) - lon500) * 6076 * 60 * coslat, course)
    }
'

# late_side_step ROLLED_OUT DE_CRAB [RATE [WIND]]: the visual approach on 28R's centre line of the
# parallel field through 500 ft, then a side-step to 28L (800 ft to the left) in a wind of WIND kt
# (15 unless given) from 010, the side the correcting turn turns toward: a turn left at RATE
# degrees a second (3 unless given) to 30 degrees off, a straight, and the turn right rolled out on
# 28L's centre line ROLLED_OUT s before the touchdown poll (165 s). The aircraft moves along the
# runways as the fixture flies (the runways' own track), and across them as its track takes it;
# its nose is crabbed into the wind by the wind triangle at 62 kt, and with DE_CRAB 1 turned down
# the runway in the last 3 s at 4 degrees a second, the track held. After the touchdown it rolls
# down 28L's centre line.
late_side_step() {
  awk -v rolled_out="$1" -v de_crab="$2" -v rate="${3:-3}" -v wind="${4:-15}" "$visual_path"'
    function rad(d) { return d * pi / 180 }
    # The track off 280 (left negative) at t, the step begun at `start`, its straight `straight` s.
    function off(t, start, straight,   turn) {
      turn = 30 / rate
      if (t < start) return 0
      if (t < start + turn) return -rate * (t - start)
      if (t < start + turn + straight) return -30
      if (t < start + 2 * turn + straight) return -30 + rate * (t - start - turn - straight)
      return 0
    }
    # Feet along 28R from its threshold at t: the fixture flight projected onto it.
    function along_at(t,   k) {
      for (k = 1; k < keys && times[k + 1] < t; k++) {}
      if (t >= times[keys]) return alongs[keys]
      return alongs[k] + (alongs[k + 1] - alongs[k]) * (t - times[k]) / (times[k + 1] - times[k])
    }
    # Feet right of 28R at t (`straight` given), integrated from the start of the step.
    function across_at(t, start, straight,   x, y, tt, a1) {
      y = 0
      for (tt = start; tt < t; tt += 0.01) {
        a1 = along_at(tt + 0.01) - along_at(tt)
        y += a1 * sin(rad(off(tt + 0.005, start, straight))) / cos(rad(off(tt + 0.005, start, straight)))
      }
      return y
    }
    function crab(track) { return asin_(wind * sin(rad(10 - track)) / 62) * 180 / pi }
    function asin_(x) { return atan2(x, sqrt(1 - x * x)) }
    function where(t,   a, y, track, nose, left, north, east) {
      a = along_at(t)
      y = t < start ? 0 : across_at(t, start, straight)
      if (t > touchdown - rolled_out) y = gap
      track = 280 + off(t, start, straight)
      nose = t > touchdown ? 280 : track + crab(track)
      left = 3 - (touchdown - t)
      if (de_crab && left > 0 && t <= touchdown) nose = nose - 4 * left < 280 ? 280 : nose - 4 * left
      north = a * cos(c28) - y * sin(c28); east = a * sin(c28) + y * cos(c28)
      wlat = tlat + north / 6076 / 60; wlon = tlon + east / 6076 / 60 / coslat; whdg = nose
    }
    /^[0-9]/ {
      split($2, la, "="); split($3, lo, "=")
      keys++; times[keys] = $1; lat[keys] = la[2]; lon[keys] = lo[2]
    }
    END {
      read_path()
      tlat = 47.458; tlon = 8.56; c28 = rad(280.0086)
      for (k = 1; k <= keys; k++) {
        north = (lat[k] - tlat) * 6076 * 60; east = (lon[k] - tlon) * 6076 * 60 * coslat
        alongs[k] = north * cos(c28) + east * sin(c28)
      }
      # 28L, feet right of 28R (negative: to the left).
      gap = -(47.455839 - tlat) * 6076 * 60 * sin(c28) + (8.559436 - tlon) * 6076 * 60 * coslat * cos(c28)
      touchdown = 165
      # The straight that carries the aircraft across to 28L by the roll-out.
      lo_s = 0; hi_s = 30
      for (i = 0; i < 30; i++) {
        straight = (lo_s + hi_s) / 2
        start = touchdown - rolled_out - 60 / rate - straight
        if (across_at(touchdown - rolled_out, start, straight) > gap) lo_s = straight; else hi_s = straight
      }
      straight = (lo_s + hi_s) / 2
      start = touchdown - rolled_out - 60 / rate - straight
      next_t = 74
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^[0-9]/) {
          split(line, f, " ")
          t = f[1]
          for (; next_t < t && next_t <= touchdown + 1; next_t += 0.5) {
            where(next_t)
            printf "%-6s lat=%.10f lon=%.10f hdg=%.2f\n", next_t, wlat, wlon, whdg
          }
          if (next_t == t) next_t += 0.5
          where(t)
          sub(/lat=[^ ]*/, sprintf("lat=%.10f", wlat), line)
          sub(/lon=[^ ]*/, sprintf("lon=%.10f", wlon), line)
          if (line ~ /hdg=/) sub(/hdg=[^ ]*/, sprintf("hdg=%.2f", whdg), line)
          else line = line sprintf(" hdg=%.2f", whdg)
        } else {
          sub(/ hdg=[^ ]*/, "", line)
        }
        sub(/wind_speed=8 wind_dir=280 surface_wind_speed=8 surface_wind_dir=280/,
            "wind_speed=" wind " wind_dir=10 surface_wind_speed=" wind " surface_wind_dir=10", line)
        print line
      }
    }' "$flights/visual_approach.flight"
}

# replayed FLIGHT BEGAN LASTING MODE: the flight script FLIGHT with a replay of LASTING s from BEGAN
# s: its polls show where the aircraft was 20 s before (position, height and nose) with the replay
# flag. The flight then goes on from where the replay began (MODE resumed: every later keyframe
# LASTING s later) or from where it flew while the replay ran (MODE ran_on). The poll before the
# replay and the one after it show the flight as flown, its vertical speed too: the flight's own
# keyframes from the poll before the replay to the first after it lose their position, height and
# nose to the keyframes put in.
replayed() {
  awk -v began="$2" -v lasting="$3" -v mode="$4" '
    function is_pos(k) { return k == "lat" || k == "lon" || k == "alt" || k == "hdg" }
    function value_at(key, t,   i, a, b, d) {
      a = 0; b = 0
      for (i = 1; i <= nb; i++) if ((i, key) in val) { if (time[i] <= t) a = i; else if (!b) b = i }
      if (!a) return val[b, key]
      if (!b || time[a] == t) return val[a, key]
      d = val[b, key] - val[a, key]
      if (key == "hdg") { while (d > 180) d -= 360; while (d <= -180) d += 360 }
      return val[a, key] + d * (t - time[a]) / (time[b] - time[a])
    }
    function frame(t, at, replay,   h) {
      h = value_at("hdg", at); while (h < 0) h += 360; while (h >= 360) h -= 360
      return sprintf("%-7s lat=%.10f lon=%.10f alt=%.2f hdg=%.2f replay=%d", t, value_at("lat", at), value_at("lon", at),
                     value_at("alt", at), h, replay)
    }
    function strip(text,   out, n, parts, i, kv) {
      n = split(text, parts, "\n"); out = ""
      for (i = 1; i <= n; i++) {
        line = parts[i]
        gsub(/(^| )(lat|lon|alt|hdg)=[^ ]*/, "", line)
        if (line ~ /[^ ]/) out = out (out == "" ? "" : "\n") line
      }
      return out
    }
    /^[ \t]*#/ || /^[ \t]*$/ { if (!nb) head = head $0 "\n"; next }
    /^[0-9]/ {
      nb++; time[nb] = $1 + 0; rest = $0; sub(/^[^ ]+/, "", rest); body[nb] = rest
      for (i = 2; i <= NF; i++) { split($i, kv, "="); if (is_pos(kv[1])) val[nb, kv[1]] = kv[2] + 0 }
      next
    }
    { body[nb] = body[nb] "\n" $0
      for (i = 1; i <= NF; i++) { split($i, kv, "="); if (is_pos(kv[1])) val[nb, kv[1]] = kv[2] + 0 } }
    END {
      printf "%s", head
      ends = began + lasting; shift = mode == "resumed" ? lasting : 0
      # The frames put in: before the replay, its polls, after it.
      ni = 0
      ins_t[++ni] = began - 0.49; ins[ni] = frame(began - 0.49, began - 0.49, 0)
      for (w = began; w < ends - 0.001; w += 0.5) { ins_t[++ni] = w; ins[ni] = frame(w, w - 20, 1) }
      ins_t[++ni] = ends; ins[ni] = frame(ends, mode == "resumed" ? began : ends, 0)
      k = 1
      for (i = 1; i <= nb; i++) {
        t = time[i]; text = body[i]
        if (t >= began) t += shift
        if ((time[i] >= began - 0.49 && time[i] < began) || (t >= began && t <= ends)) text = strip(text)
        while (k <= ni && ins_t[k] < t) print ins[k++]
        if (k <= ni && ins_t[k] == t) {
          # A keyframe put in: what the flight sets at that time continues it.
          print ins[k++]
          if (text ~ /[^ \n]/) { gsub(/\n */, " ", text); printf "        %s\n", text }
        } else if (text ~ /[^ \n]/) {
          sub(/^ */, "", text); printf "%-7s %s\n", t, text
        }
      }
      while (k <= ni) print ins[k++]
    }' "$1"
}

if in_group odd_moves; then
# The visual approach with the position of the poll before the one that descends through 500 ft
# moved, as a simulator gives positions in slew, in a replay, at a reposition or when it stalls
# for a moment: the move into the 500 ft poll is FEET long on COURSE degrees off the path flown
# (0 forward, 180 back, 90 sideways), or COURSE "north": the previous poll 60 nm due north. The
# polls read the script every half second, the 500 ft one at 73.5 s. Each flight is judged on
# the field's one runway, chosen at 500 ft, whatever the move.
odd_move() {
  awk -v feet="$1" -v course="$2" "$visual_path"'
    function keyframe(t, lat, lon) { printf "%-4s lat=%.10f lon=%.10f\n", t, lat, lon }
    END {
      read_path()
      lat = at(73.5, 1); lon = at(73.5, 2)
      if (course == "north") {
        before_lat = lat + 1; before_lon = lon
      } else {
        c = path + course * pi / 180
        before_lat = lat - feet * cos(c) / 6076 / 60
        before_lon = lon - feet * sin(c) / 6076 / 60 / coslat
      }
      for (i = 1; i <= n; i++) {
        split(lines[i], f, " ")
        if (f[1] == 80) {
          keyframe(72.5, at(72.5, 1), at(72.5, 2))
          keyframe(73, before_lat, before_lon)
          keyframe(73.5, lat, lon)
          keyframe(74, at(74, 1), at(74, 2))
        }
        print lines[i]
      }
    }' "$flights/visual_approach.flight"
}
runways=$flights/../runways/approach_field.txt
while read -r name feet course; do
  odd_move "$feet" "$course" >"$work/$name.flight"
  judged_on_runway_28 "$name" "$runways"
done <<'MOVES'
flown                    42  0
no_move                  0   0
hundredth_of_a_foot      0.01 0
a_foot_back              1   180
fifty_feet_back          50  180
three_hundred_sideways   300 90
fifty_feet_across        50  30
previous_poll_far_north  0   north
MOVES
fi

if in_group slow_finals; then
# The visual approach flown slowly into the 500 ft poll, as the Cessna flies its final into a
# headwind of 20 kt or more: the eight polls from 70 s to the 500 ft poll at 73.5 s (poll 147)
# FEET apart along the path, the nose CRAB degrees off it. FROZEN: the position of the last
# FROZEN polls into the 500 ft one stands still. SLEW: the move into the 500 ft poll is a slew
# SLEW degrees off the nose, the polls before it flown beside the path. From 74 s the flight goes
# on as flown. The field has two more runways, 30 and 26, that a nose 12 to 20 degrees right or
# left of the path points at from the 500 ft poll. Each flight is judged on runway 28, chosen
# at 500 ft, as the flight flown straight along the path is.
slow_final() {
  awk -v feet="$1" -v crab="$2" -v frozen="$3" -v slew="$4" "$visual_path$final_500"'
    # Feet along the path and to its right, from the 500 ft point.
    function key(t, along, right, hdg) {
      keyframe(t, along * cos(path) - right * sin(path), along * sin(path) + right * cos(path), hdg)
    }
    END {
      read_final()
      s = (course + crab + slew) * pi / 180 - path  # the slew, against the path
      for (i = 1; i <= n; i++) {
        split(lines[i], f, " ")
        if (f[1] == 80) {
          as_flown(69.5)
          for (k = 0; k <= 7; k++) {
            along = -feet * (7 - (k > 7 - frozen ? 7 - frozen : k))
            right = 0
            if (slew != 0 && k < 7) { along += -feet * cos(s) + feet; right = -feet * sin(s) }
            key(70 + k / 2, along, right, course + crab)
          }
          as_flown(74)
        }
        print lines[i]
      }
    }' "$flights/visual_approach.flight"
}
runways=$flights/../runways/converging_field.txt
while read -r name feet crab frozen slew; do
  slow_final "$feet" "$crab" "$frozen" "$slew" >"$work/$name.flight"
  judged_on_runway_28 "$name" "$runways"
done <<'FINALS'
ten_feet_nose_right         10  20  0  0
ten_feet_nose_left          10  -12 0  0
fifteen_feet_nose_right     15  15  0  0
twenty_feet_nose_left       20  -20 0  0
twenty_four_feet_nose_right 24  12  0  0
twenty_four_feet_nose_left  24  -15 0  0
frozen_three_polls          24  12  3  0
frozen_two_polls_nose_left  15  -12 2  0
slew_left                   42  0   0  -25
slew_right_crabbed          42  -12 0  25
FINALS
fi

# shaped_finals RUNWAYS: each final of the table on standard input, a name and shaped_final's
# arguments a line, judged on runway 28 of RUNWAYS.
shaped_finals() {
  local name feet rate short wobble crab
  while read -r name feet rate short wobble crab; do
    shaped_final "$feet" "$rate" "$short" "$wobble" "$crab" >"$work/$name.flight"
    judged_on_runway_28 "$name" "$1"
  done
}

if in_group turns; then
shaped_finals "$flights/../runways/converging_field.txt" <<'FINALS'
turn_3_from_the_left_3_short    59  3  3 0 0
turn_3_from_the_left_6_short    59  3  6 0 0
turn_5_from_the_left_2_short    59  5  2 0 0
turn_8_from_the_right_6_short   59  -8 6 0 0
turn_5_6_short_nose_on_the_lag  30  5  6 0 -15
FINALS
fi

if in_group wobbles; then
shaped_finals "$flights/../runways/converging_field.txt" <<'FINALS'
wobble_10_feet                  10  0  0 5 0
wobble_10_feet_nose_right       10  0  0 5 15
wobble_59_feet                  59  0  0 5 0
wobble_59_feet_nose_left        59  0  0 2 -15
wobble_1_foot_at_10_feet        10  0  0 1 -
wobble_1_foot_the_other_way     10  0  0 -1 -
wobble_5_feet_at_59_feet        59  0  0 5 -
wobble_5_feet_the_other_way     59  0  0 -5 -
FINALS
fi

if in_group late_connects; then
# The visual approach begun SECONDS before its 500 ft poll: Connect on short final, the aircraft
# already below 1000 ft. The nearby runways are gathered at the first poll, so the runway is
# chosen as the aircraft descends through 500 ft and the landing is judged on it.
late_connect() {
  awk -v seconds="$1" '
    BEGIN { t0 = 73.5 - seconds }
    function interpolate(t, values,   k) {
      for (k = 1; k < keys && times[k + 1] < t; k++) {}
      return values[k] + (values[k + 1] - values[k]) * (t - times[k]) / (times[k + 1] - times[k])
    }
    /^[0-9]/ {
      split($2, la, "="); split($3, lo, "="); split($4, al, "=")
      keys++; times[keys] = $1; lat[keys] = la[2]; lon[keys] = lo[2]; alt[keys] = al[2]
    }
    { lines[++n] = $0 }
    END {
      skipping = 0
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^[0-9]/) {
          split(line, f, " ")
          t = f[1]
          if (t == 0) {
            sub(/^0 +lat=[^ ]* lon=[^ ]* alt=[^ ]*/, sprintf("0    lat=%.6f lon=%.6f alt=%.0f", interpolate(t0, lat), interpolate(t0, lon), interpolate(t0, alt)), line)
            skipping = 0
          } else if (t <= t0) {
            skipping = 1
            continue
          } else {
            skipping = 0
            sub(/^[0-9.]+ */, sprintf("%-4s ", t - t0), line)
          }
        } else if (skipping && line ~ /^[ \t]/) {
          continue
        }
        print line
      }
    }' "$flights/visual_approach.flight"
}
runways=$flights/../runways/approach_field.txt
for seconds in 8 12 14; do
  name=connect_${seconds}_seconds_before_500_feet
  late_connect "$seconds" >"$work/$name.flight"
  rm -rf "$work/pilot"
  mkdir -p "$work/pilot"
  fly "$work/$name.flight" 300 --runways "$runways" --seed 7 --scenario "$work/pilot/Pilot.SCN"
  expect "$name" 1 "^$((seconds * 2))"$'\tcall\tWeAreLandingAtRunway$'
  expect "$name" 0 $'\tNoRunwayForLanding.wav\t'
  expect "$name" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
  if grep -qF "off runway surface" "$work/pilot/Pilot.htm" 2>/dev/null || ! grep -qF "Landing Score:" "$work/pilot/Pilot.htm" 2>/dev/null; then
    echo "FAIL $name: not judged on the runway: $(grep -o 'Landing Score:[0-9.]*' "$work/pilot/Pilot.htm")"
    failures=$((failures + 1))
  fi
done
fi

if in_group rollouts touchdowns late_side_steps; then
if in_group rollouts; then
# Turned out a few seconds before 500 ft, as most pilots fly a circuit, the aircraft flies the
# path, and runway 28 is chosen.
runways=$flights/../runways/converging_field.txt
while read -r name feet rate straight crab; do
  shaped_final "$feet" "$rate" 0 0 "$crab" "$straight" >"$work/$name.flight"
  judged_on_runway_28 "$name" "$runways"
done <<'FINALS'
rolled_out_8_six_polls_42_feet_nose_left    42 8 6 -15
rolled_out_8_six_polls_42_feet_nose_right   42 8 6 15
rolled_out_8_six_polls_59_feet_nose_left    59 8 6 -15
rolled_out_8_six_polls_59_feet_nose_right   59 8 6 15
rolled_out_7_seven_polls_59_feet_nose_left  59 7 7 -15
rolled_out_7_seven_polls_59_feet_nose_right 59 7 7 15
FINALS

# Runways opening in a V. On the converging field with runway 26 moved 600 ft south, 26's
# extended centre line passes nearer the 500 ft point (308 ft) than 28's (476 ft); the fixture's
# final (track 277) flown with the nose 12 or 15 degrees left, toward 26: 28, which the track runs
# down, is chosen.
runways=$flights/../runways/converging_field_26_south.txt
for crab in -12 -15; do
  name=twenty_six_moved_south_nose_$((-crab))_left
  shaped_final 59 0 0 0 "$crab" >"$work/$name.flight"
  judged_on_runway_28 "$name" "$runways"
done

# A replay for the poll before the 500 ft one (73 s), the aircraft flying straight on with the
# nose 15 degrees either side: runway 28 is chosen at 500 ft.
replay_before_500_feet() {
  awk -v crab="$1" "$visual_path$final_500"'
    END {
      read_final()
      for (i = 1; i <= n; i++) {
        split(lines[i], f, " ")
        if (f[1] == 80) {
          for (t = 66; t <= 73.5; t += 0.5) {
            printf "%-4s lat=%.10f lon=%.10f hdg=%.2f", t, at(t, 1), at(t, 2), course + crab
            printf t == 73 ? " replay=1\n" : t == 73.5 ? " replay=0\n" : "\n"
          }
          as_flown(74)
        }
        print lines[i]
      }
    }' "$flights/visual_approach.flight"
}
runways=$flights/../runways/converging_field.txt
for crab in -15 15; do
  name=replay_flag_before_500_feet_nose_$crab
  replay_before_500_feet "$crab" >"$work/$name.flight"
  judged_on_runway_28 "$name" "$runways"
done

fi

# The visual approach moved onto runway 28's centre line up to the threshold (150 s), track and
# nose 280, or side-stepped after the 500 ft poll by SIDESTEP ft to the left, reached at the
# threshold. Each keyframe of the flight is moved ACROSS ft right of the path it flew.
moved_across() {
  awk -v sidestep="$1" "$visual_path"'
    END {
      read_path()
      # Runway 28: its threshold and its true course.
      tlat = 47.458; tlon = 8.56; c28 = 280.0086 * pi / 180
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^[0-9]/) {
          split(line, f, " ")
          t = f[1]
          for (k = 2; k <= 3; k++) { split(f[k], kv, "="); v[kv[1]] = kv[2] }
          if (t <= 150) {
            north = (v["lat"] - tlat) * 6076 * 60; east = (v["lon"] - tlon) * 6076 * 60 * coslat
            across = -north * sin(c28) + east * cos(c28)
            shift = -across
            if (sidestep != 0 && t > 74) shift += -sidestep * (t - 74) / (150 - 74)
          } else {
            shift = sidestep != 0 ? -sidestep : 0
          }
          lat = v["lat"] + (-shift * sin(c28)) / 6076 / 60
          lon = v["lon"] + (shift * cos(c28)) / 6076 / 60 / coslat
          sub(/lat=[^ ]*/, sprintf("lat=%.10f", lat), line)
          sub(/lon=[^ ]*/, sprintf("lon=%.10f", lon), line)
          if (t <= 150) sub(/hdg=[^ ]*/, "hdg=280", line)
        }
        print line
      }
    }' "$flights/visual_approach.flight"
}
if in_group touchdowns; then
# A final on 28's centre line past a 27 (course 270) whose extended centre line crosses 28's
# 150 ft short of the 500 ft point, 27's threshold 1640 ft short of 28's and 1368 ft south of
# its centre line: 28 is chosen and the landing scores as on the field with 28 alone.
moved_across 0 >"$work/centre_line.flight"
alone=$(score_of centre_line "$flights/../runways/approach_field.txt")
crossing=$(score_of centre_line "$flights/../runways/crossing_27.txt")
expect centre_line_past_a_crossing_27 1 $'^147\tcall\tWeAreLandingAtRunway$'
expect centre_line_past_a_crossing_27 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
if [[ -z $alone || $crossing != "$alone" ]]; then
  echo "FAIL centre_line_past_a_crossing_27: $crossing, where the field with 28 alone gives $alone"
  failures=$((failures + 1))
fi

# The touchdown on another runway than the one chosen at 500 ft: on a field of two runways 28R
# and 28L 800 ft apart, the visual approach has 28R chosen at 500 ft, then side-steps to 28L and
# lands on its centre line. It is judged on 28L: on the runway surface, where it was judged off
# every runway.
moved_across 800 >"$work/side_step.flight"
score_of side_step "$flights/../runways/parallel_28s.txt" >/dev/null
expect side_step_to_28L 1 $'^147\tcall\tWeAreLandingAtRunway$'
expect side_step_to_28L 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
if ! grep -qF "Landed on runway surface." "$work/pilot/Pilot.htm" 2>/dev/null; then
  echo "FAIL side_step_to_28L: not judged on the runway touched down on"
  failures=$((failures + 1))
fi
# The centre-line final landing on 28 beside a short 27 listed before 28 in the runway data: one
# of 1000 ft on course 272 whose centre line crosses 28's at the touchdown point, its threshold
# 600 ft before it, and one of 1000 ft on course 276 from 28's threshold, 150 ft wide. The wheels
# are on both runways' surfaces, lined up with both within 10 degrees; 28, chosen at 500 ft, stays
# the landing runway, and the landing scores as on the field with 28 alone (101.10), where the
# first listed was taken and each scored 56.10, the touchdown "(excessive)" on a runway of 1000 ft.
for field in short_27_across_the_touchdown_listed_first short_27_from_28s_threshold_listed_first; do
  got=$(score_of centre_line "$flights/../runways/$field.txt")
  expect "$field" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
  if [[ $got != "$alone" ]]; then
    echo "FAIL $field: $got, where the field with 28 alone gives $alone"
    failures=$((failures + 1))
  fi
done

fi

if in_group late_side_steps; then
# Each judged on 28L, measured from its threshold (911 ft), which lies abeam 28R's. Rolled out 3
# and 4 s before the touchdown with the de-crab, the track read from the path turned with the nose
# and the touchdown was judged on 28R, off its surface, 1212 ft from its threshold.
for rolled_out in 3 4 5; do
  for de_crab in 1 0; do
    name=late_side_step_rolled_out_${rolled_out}_s_de_crab_$de_crab
    late_side_step "$rolled_out" "$de_crab" >"$work/$name.flight"
    score_of "$name" "$flights/../runways/parallel_28s.txt" >/dev/null
    expect "$name" 1 $'^147\tcall\tWeAreLandingAtRunway$'
    expect "$name" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
    if ! grep -qF "Distance from runway threshold (visual approach): [911 feet]" "$work/pilot/Pilot.htm" 2>/dev/null; then
      echo "FAIL $name: not judged on 28L: $(grep -oE 'Distance from runway threshold[^<]*|off runway surface' "$work/pilot/Pilot.htm")"
      failures=$((failures + 1))
    fi
  done
done
fi
fi

if in_group replays_beside_a_parallel replays_on_converging_runways; then
# A final entered by a right turn at 12 degrees a second, rolled out ROLLED polls before the 500 ft
# point (73.5 s), the nose CRAB degrees off the course flown into a wind of 18 kt from that side
# until the nose comes round onto the course at 80 s; from 50 s to then the flight is shaped
# afresh, the turn 90 degrees from a base leg flown before it. A
# replay of REPLAY polls (0: none) begins STARTS polls before the 500 ft poll is due: its polls
# show where the aircraft was 20 s before, height and nose too. The flight then goes on from where
# the replay began (MODE resumed: every later keyframe REPLAY polls later) or from where it flew
# while the replay ran (MODE ran_on).
turned_into_a_replay() {
  awk -v rolled="$1" -v crab="$2" -v replay="$3" -v starts="$4" -v mode="$5" "$visual_path$final_500"'
    # The aircraft on its own clock at tau: pn, pe feet north and east of the 500 ft point, ph its
    # course (degrees).
    function flown(tau,   rn, re, w, turned, h) {
      rn = (rolled_at - 73.5) * speed * cos(path); re = (rolled_at - 73.5) * speed * sin(path)
      if (tau >= rolled_at) {
        pn = (tau - 73.5) * speed * cos(path); pe = (tau - 73.5) * speed * sin(path); ph = course
        return
      }
      w = 12 * pi / 180
      turned = rolled_at - tau < 7.5 ? rolled_at - tau : 7.5
      h = path - w * turned
      pn = rn - speed / w * (sin(path) - sin(h))
      pe = re - speed / w * (cos(h) - cos(path))
      if (tau < rolled_at - 7.5) { pn -= (rolled_at - 7.5 - tau) * speed * cos(h); pe -= (rolled_at - 7.5 - tau) * speed * sin(h) }
      ph = h * 180 / pi
    }
    function shown(w, tau, replaying) {
      flown(tau)
      printf "%-5s lat=%.10f lon=%.10f alt=%.2f hdg=%.2f replay=%d\n", w, lat500 + pn / 6076 / 60,
             lon500 + pe / 6076 / 60 / coslat, 1999 - 6.2 * (tau - 60), (ph + crab + 720) % 360, replaying
    }
    END {
      read_final()
      speed = sqrt(((p80[1] - p60[1]) * 6076 * 60) ^ 2 + ((p80[2] - p60[2]) * 6076 * 60 * coslat) ^ 2) / 20
      rolled_at = 73.5 - rolled / 2
      lasting = replay / 2; began = 73.5 - starts / 2; shifted = mode == "resumed" ? lasting : 0
      last = 79.5 + shifted
      wind = sprintf("%03d", (course + (crab < 0 ? -90 : 90) + 360) % 360)
      for (i = 1; i <= n; i++) {
        line = lines[i]
        t = line ~ /^[0-9]/ ? line + 0 : -1
        if (t >= 50 && t < 80) continue
        if (t == 80) {
          for (w = 50; w <= last; w += 0.5) {
            if (w < began) shown(w, w, 0)
            else if (w < began + lasting) shown(w, w - 20, 1)
            else shown(w, w - shifted, 0)
          }
          line = line sprintf(" hdg=%.2f", course)
        }
        if (t >= 80) sub(/^[0-9.]+ */, sprintf("%-5s", t + shifted), line)
        gsub(/wind_speed=8 /, "wind_speed=18 ", line)
        gsub(/wind_dir=280/, "wind_dir=" wind, line)
        print line
      }
    }' "$flights/visual_approach.flight"
}

# Each flight has runway 28 (28R beside a 28L 700 ft south) chosen once, in the first poll below
# 500 ft that shows where the aircraft is, and is judged and scored as the same flight without the
# replay.
while read -r runways; do
  turned_into_a_replay 5 15 0 0 ran_on >"$work/without_a_replay.flight"
  without=$(score_of without_a_replay "$flights/../runways/$runways")
  while read -r rolled crab replay starts mode; do
    name=${runways%.txt}_rolled_out_${rolled}_nose_${crab}_replay_${replay}_from_${starts}_${mode}
    turned_into_a_replay "$rolled" "$crab" "$replay" "$starts" "$mode" >"$work/$name.flight"
    with=$(score_of "$name" "$flights/../runways/$runways")
    if [[ $mode == resumed ]]; then
      chosen=$((147 + replay))
    else
      chosen=$((147 > 147 - starts + replay ? 147 : 147 - starts + replay))
    fi
    expect "$name" 1 $'\tcall\tShowLandingRunwayInfo$'
    expect "$name" 1 "^$chosen"$'\tcall\tShowLandingRunwayInfo$'
    expect "$name" 0 $'\tNoRunwayForLanding.wav\t'
    expect "$name" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
    if [[ -z $without || $with != "$without" ]]; then
      echo "FAIL $name: $with, where the flight without the replay gives $without"
      failures=$((failures + 1))
    fi
  done <<'REPLAYS'
1 -15 4 4 ran_on
1  15 8 0 ran_on
3 -15 6 4 ran_on
9 -15 8 4 resumed
5  15 6 0 resumed
1  15 6 4 resumed
REPLAYS
done < <(in_group replays_beside_a_parallel && echo parallel_28s_700_feet.txt
          in_group replays_on_converging_runways && echo converging_field.txt)
fi

if in_group replays_near_the_ground; then
# landed_as_without NAME WITHOUT SCORED: the flight $work/NAME.flight, flown by score_of just
# before, lands on the runway surface without an obstacle warning or a gap in its approach
# sampling, in the trace or the log book, and (SCORED "same") scores WITHOUT, as the same flight
# without its replay. A replay whose time ran on over the touchdown (SCORED "later") hides the
# touchdown itself: the landing is judged at the first polls on the ground after it.
landed_as_without() {
  local name=$1 without=$2 scored=$3 with line
  with=$(grep -o 'Landing Score:[0-9.]*' "$work/pilot/Pilot.htm" 2>/dev/null)
  expect "$name" 0 $'\tYouFlewTooLow.wav$'
  expect "$name" 1 $'\trecord\t1\t(.*\t)?LandedOnRunway=-1(\t|$)'
  for line in "Narrowly missed obstacles" "No glideslope information was available" \
              "No runway alignment information was available" "off runway surface"; do
    if grep -qF "$line" "$work/pilot/Pilot.htm" 2>/dev/null; then
      echo "FAIL $name: the log book says \"$line\""
      failures=$((failures + 1))
    fi
  done
  if [[ -z $without || -z $with || $scored == same && $with != "$without" ]]; then
    echo "FAIL $name: $with, where the flight without the replay gives $without"
    failures=$((failures + 1))
  fi
}

# The visual approach to 28 with a replay of LASTING s from BEGAN s: 2 to 4 s within 3 s of the
# touchdown (first on the ground at 164.5 s), or over every poll from 515 down to 495 ft (71 to
# 74 s; the poll after it shows 490 ft where its time ran on), resumed where it began or with its
# time run on. Before the replay's polls stayed out of the comparisons, the radio altitude of its
# last picture (20 s back) fell 50 ft and more into the poll after it near the ground ("Narrowly
# missed obstacles"), and a replay hiding the 500 ft mark left the approach unsampled.
field=$flights/../runways/approach_field.txt
cp "$flights/visual_approach.flight" "$work/visual_without_a_replay.flight"
without=$(score_of visual_without_a_replay "$field")
while read -r began lasting mode scored; do
  name=visual_replay_${lasting}_s_from_${began}_${mode}
  replayed "$flights/visual_approach.flight" "$began" "$lasting" "$mode" >"$work/$name.flight"
  score_of "$name" "$field" >/dev/null
  expect "$name" 1 $'\tcall\tShowLandingRunwayInfo$'
  landed_as_without "$name" "$without" "$scored"
done <<'REPLAYS'
162   2   ran_on  same
161   3   ran_on  same
162.5 4   resumed same
162   3   ran_on  later
70.5  4.5 ran_on  same
70.5  4.5 resumed same
REPLAYS

# The sharp late side-step from 28R to 28L (30 degrees at 10 degrees a second, rolled out 0.5 s
# before the touchdown, the crab turned out in the flare, 25 kt across) with a replay of LASTING
# s from BEGAN s: judged on 28L, where the course over the last 2 s read across a replay whose
# time ran on over the touchdown was a line from before it, across 28R's surface.
field=$flights/../runways/parallel_28s.txt
late_side_step 0.5 1 10 25 >"$work/side_step_without_a_replay.flight"
without=$(score_of side_step_without_a_replay "$field")
while read -r began lasting mode scored; do
  name=side_step_replay_${lasting}_s_from_${began}_${mode}
  replayed "$work/side_step_without_a_replay.flight" "$began" "$lasting" "$mode" >"$work/$name.flight"
  score_of "$name" "$field" >/dev/null
  if ! grep -qF "Landed on runway surface." "$work/pilot/Pilot.htm" 2>/dev/null; then
    echo "FAIL $name: not judged on 28L: $(grep -oE 'Distance from runway threshold[^<]*|off runway surface' "$work/pilot/Pilot.htm")"
    failures=$((failures + 1))
  fi
  landed_as_without "$name" "$without" "$scored"
done <<'REPLAYS'
161   4   ran_on  later
161.5 5   ran_on  later
162   6   ran_on  later
160   4   ran_on  same
161   4   resumed same
REPLAYS
fi

if in_group circles; then
# circle_to RUNWAYS IDENT TOUCHDOWN ASIDE WIND_KT WIND_DIR CORNER: the visual approach moved onto
# runway 28's centre line, down its final through 500 ft (poll 147) and 5 s on, then a circle to
# runway IDENT of the runway data file RUNWAYS at 65 kt: the shortest path of turns of 700 ft
# radius and a straight onto its final 2500 ft out, flown at 400 ft until a 3-degree path down to
# 35 ft 1500 ft out meets it, then a flare. The touchdown poll (the second on the ground) lies
# TOUCHDOWN ft past IDENT's threshold and ASIDE ft right of its centre line, the final flown CORNER
# degrees off IDENT's course, the course bar set to IDENT. The nose is crabbed into a wind of
# WIND_KT from WIND_DIR (0: the fixture's 8 kt down 28); on the ground it points down the final,
# and the aircraft rolls 1582 ft on and stops. The flight ends with a comment "# polls N": the
# polls to fly.
circle_to() {
  awk -v ident="$2" -v touchdown="$3" -v aside="$4" -v wind_kt="$5" -v wind_dir="$6" -v corner="$7" \
    "$circle_path$visual_path$final_500$circle_flown" "$1" "$flights/visual_approach.flight"
}
circle_path='
    function rad(d) { return d * pi / 180 }
    function deg(r) { return r * 180 / pi }
    function wrap(d) { d = d % 360; return d < 0 ? d + 360 : d }
    function hyp(x, y) { return sqrt(x * x + y * y) }
    function bearing(n1, e1, n2, e2) { return wrap(deg(atan2(e2 - e1, n2 - n1))) }
    # The centre of a turn from (n, e) heading h: right (side 1) or left (side -1).
    function centre(n, e, h, side) { cn = n + R * cos(rad(h + side * 90)); ce = e + R * sin(rad(h + side * 90)) }
    # The turn from heading a to heading b on `side`, in degrees.
    function turned(a, b, side) { return side > 0 ? wrap(b - a) : wrap(a - b) }
    # One word of a Dubins path from (n0, e0, h0) to (n1, e1, h1): turn on s0, straight, turn on s1.
    # Sets w_* and returns its length, or -1 where it cannot be flown.
    function word(s0, s1,   c0n, c0e, c1n, c1e, D, b, L, hs) {
      centre(n0, e0, h0, s0); c0n = cn; c0e = ce
      centre(n1, e1, h1, s1); c1n = cn; c1e = ce
      D = hyp(c1n - c0n, c1e - c0e); b = bearing(c0n, c0e, c1n, c1e)
      if (s0 == s1) { L = D; hs = b }
      else {
        if (D < 2 * R) return -1
        L = sqrt(D * D - 4 * R * R)
        hs = wrap(b + (s0 > 0 ? 1 : -1) * deg(atan2(2 * R, L)))
      }
      w_s0 = s0; w_s1 = s1; w_c0n = c0n; w_c0e = c0e; w_c1n = c1n; w_c1e = c1e; w_hs = hs; w_L = L
      w_a0 = turned(h0, hs, s0); w_a1 = turned(hs, h1, s1)
      return R * (rad(w_a0) + rad(w_a1)) + L
    }
    function dubins(   s0, s1, len, best) {
      best = -1
      for (s0 = -1; s0 <= 1; s0 += 2) for (s1 = -1; s1 <= 1; s1 += 2) {
        len = word(s0, s1)
        if (len >= 0 && (best < 0 || len < best)) {
          best = len; d_s0 = w_s0; d_s1 = w_s1; d_c0n = w_c0n; d_c0e = w_c0e; d_c1n = w_c1n; d_c1e = w_c1e
          d_hs = w_hs; d_L = w_L; d_a0 = w_a0; d_a1 = w_a1
        }
      }
      return best
    }
    # Where the aircraft is s ft along its path from the 500 ft point: wn, we, wh (its track).
    function where(s,   l0, l1, l2, h) {
      l0 = R * rad(d_a0); l1 = l0 + d_L; l2 = l1 + R * rad(d_a1)
      if (s < s_pre) { wn = an + s * cos(rad(h0)); we = ae + s * sin(rad(h0)); wh = h0; return }
      s -= s_pre
      if (s < l0) { h = h0 + d_s0 * deg(s / R); on_arc(d_c0n, d_c0e, h, d_s0); return }
      if (s < l1) {
        on_arc(d_c0n, d_c0e, d_hs, d_s0)
        wn += (s - l0) * cos(rad(d_hs)); we += (s - l0) * sin(rad(d_hs)); return
      }
      if (s < l2) { h = d_hs + d_s1 * deg((s - l1) / R); on_arc(d_c1n, d_c1e, h, d_s1); return }
      s -= l2
      wn = n1 + s * cos(rad(h1)); we = e1 + s * sin(rad(h1)); wh = h1
    }
    function on_arc(c_n, c_e, h, side) {
      wn = c_n - R * cos(rad(h + side * 90)); we = c_e - R * sin(rad(h + side * 90)); wh = wrap(h)
    }
    # The height above the runway with d ft to go to the touchdown: the circle flown at 400 ft,
    # joined by a 3-degree path down to 35 ft 1500 ft out, then the flare to the touchdown, the
    # last poll before it already on the ground.
    function height(t, d,   glide, circling) {
      circling = 499.3 - 6.2 * (t - 73.5); if (circling < level) circling = level
      if (d <= step) glide = 0
      else if (d <= 1500) glide = 35 * (d - step) / (1500 - step)
      else glide = 35 + (d - 1500) * sin(rad(3)) / cos(rad(3))
      return glide < circling ? glide : circling
    }
    function crabbed(track) { return wind_kt == 0 ? 0 : deg(asin_(wind_kt * sin(rad(wind_dir - track)) / 65)) }
    function asin_(x) { return atan2(x, sqrt(1 - x * x)) }
    # Feet north and east of the threshold of 28 of the position (lat, lon), moved onto its centre line.
    function centred(lat, lon,   north, east, across) {
      north = (lat - tlat) * 6076 * 60; east = (lon - tlon) * 6076 * 60 * coslat
      across = -north * sin(c28) + east * cos(c28)
      cn = north + across * sin(c28); ce = east - across * cos(c28)
    }
    function key(t, n, e, alt, hdg, ias, pitch) {
      printf "%-6s lat=%.10f lon=%.10f alt=%.2f hdg=%.2f ias=%.1f pitch=%d bank=0 obs=%d\n", t, tlat + n / 6076 / 60,
             tlon + e / 6076 / 60 / coslat, alt, wrap(hdg), ias, pitch, obs
    }
    FNR == NR {
      split($0, r, "|")
      if (r[1] == ident) { thr_lat = r[20]; thr_lon = r[21]; end_lat = r[15]; end_lon = r[16] }
      next
    }

'
circle_flown='
    END {
      read_final()
      tlat = 47.458; tlon = 8.56; c28 = rad(280.0086)
      R = 700; step_s = 0.5; level = 400
      # The touchdown point on the runway landed on and the final flown into it.
      tn = (thr_lat - tlat) * 6076 * 60; te = (thr_lon - tlon) * 6076 * 60 * coslat
      cr = bearing(tn, te, (end_lat - tlat) * 6076 * 60, (end_lon - tlon) * 6076 * 60 * coslat)
      h1 = wrap(cr + corner)
      pn = tn + touchdown * cos(rad(cr)) + aside * cos(rad(cr + 90))
      pe = te + touchdown * sin(rad(cr)) + aside * sin(rad(cr + 90))
      n1 = pn - 2500 * cos(rad(h1)); e1 = pe - 2500 * sin(rad(h1))
      # From the 500 ft point, 5 s on along the final before the circle.
      centred(at(73.5, 1), at(73.5, 2)); an = cn; ae = ce; h0 = deg(c28)
      s_pre = 5 * 110
      n0 = an + s_pre * cos(rad(h0)); e0 = ae + s_pre * sin(rad(h0))
      total = s_pre + dubins() + 2500
      polls = int(total / (110 * step_s)) + 1
      step = total / polls
      landed = 73.5 + polls * step_s
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^[0-9]/) {
          split(line, f, " "); if (f[1] > 60) break
          split(f[2], la, "="); split(f[3], lo, "="); centred(la[2], lo[2])
          sub(/lat=[^ ]*/, sprintf("lat=%.10f", tlat + cn / 6076 / 60), line)
          sub(/lon=[^ ]*/, sprintf("lon=%.10f", tlon + ce / 6076 / 60 / coslat), line)
        }
        if (wind_kt > 0) sub(/wind_speed=8 wind_dir=280 surface_wind_speed=8 surface_wind_dir=280/,
            sprintf("wind_speed=%d wind_dir=%d surface_wind_speed=%d surface_wind_dir=%d", wind_kt, wind_dir, wind_kt, wind_dir), line)
        print line
      }
      obs = 280
      for (t = 60.5; t <= 73.5; t += 0.5) {
        centred(at(t, 1), at(t, 2))
        key(t, cn, ce, 1999 - 6.2 * (t - 60), h0 + crabbed(h0), 70, -2)
      }
      # The course bar set to the runway circled to.
      obs = int(cr + 0.5) % 360
      for (k = 1; k <= polls; k++) {
        t = 73.5 + k * step_s
        where(k * step)
        togo = total - k * step
        up = height(t, togo)
        key(t, wn, we, 1416 + up, up > 1 ? wh + crabbed(wh) : h1, up > 1 ? 65 : 58, togo > 1500 ? -2 : up > 1 ? 3 : 0)
        if (k == polls) print "       throttle_1=0 n1_1=20 brakes=1"
      }
      key(landed + 15, pn + 1202 * cos(rad(h1)), pe + 1202 * sin(rad(h1)), 1416, h1, 30, 0)
      key(landed + 30, pn + 1582 * cos(rad(h1)), pe + 1582 * sin(rad(h1)), 1416, h1, 0, 0)
      key(landed + 40, pn + 1582 * cos(rad(h1)), pe + 1582 * sin(rad(h1)), 1416, h1, 0, 0)
      printf "# polls %d\n", 2 * (landed + 40) + 20
    }

'
# Each flight has runway 28 chosen at 500 ft, and is judged on the runway the course over the
# ground is lined up with where the wheels are on its surface: the pilot is told the distance from
# that runway's threshold and the landing score. Runways crossing 28 3500 ft past its threshold,
# 15 to 90 degrees off it either side, their thresholds 1000 ft before the crossing: touched down
# in the intersection (1000 ft), where the wheels are on 28's surface too, and just past it, 150 ft
# from 28's centre line. Where 28 stayed wherever the wheels were on it, whatever the course, each
# touchdown in the intersection was judged on 28, 3499 ft from its threshold "(excessive)", 55.00.
# 28 stays where the final crosses the intersection lined up with no runway (15 degrees off 34 and
# off 01). 10, the same pavement landed on the other way after a teardrop at 400 ft, was judged
# on 28 (4976 ft, 55.00), and 24, crossing 28 1000 ft past its threshold, its threshold 2200 ft
# before the crossing, 999 ft from 28's threshold. A touchdown on 28 lined up with it, 45 ft left
# of its centre line and angled 2 degrees toward the short 27 splayed from its threshold (150 ft
# wide, course 276), whose centre line lies nearer ahead: 28 stays, scored as on the field with 28
# alone. A side-step from 28R to 28L of the parallel field, touched down where a short 27 listed
# first crosses 28L: judged on 28L, the runway lined up with, not the first listed. The column
# JUDGED names the runway the distance is measured from.
# expect_told NAME SCORE DISTANCE [WHAT [ALSO]]: the pilot's log book of the flight just flown tells
# the landing score SCORE and the distance from the threshold DISTANCE ("[999 feet]", with
# " (excessive)" where it says so), and nothing matching ALSO (an extended regex); WHAT goes
# before the expectation in the failure.
expect_told() {
  local name=$1 score=$2 distance=$3 what=${4:-} also=${5:-} told
  told=$(grep -oE "Distance from runway threshold \(visual approach\): \[[0-9]+ feet\]( \(excessive\))?|Landing Score:[0-9.]*${also:+|$also}" \
    "$work/pilot/Pilot.htm" 2>/dev/null | paste -sd ' ')
  if [[ $told != "Landing Score:$score Distance from runway threshold (visual approach): $distance" ]]; then
    echo "FAIL $name: $what$distance, $score expected; told: $told"
    failures=$((failures + 1))
  fi
}

while read -r name runways ident touchdown aside wind corner judged distance score; do
  circle_to "$flights/../runways/$runways" "$ident" "$touchdown" "$aside" "${wind%@*}" "${wind#*@}" "$corner" \
    >"$work/$name.flight"
  score_of "$name" "$flights/../runways/$runways" "$(sed -n 's/^# polls //p' "$work/$name.flight")" >/dev/null
  expect "$name" 1 $'^147\tcall\tWeAreLandingAtRunway$'
  expect "$name" 1 $'\tcall\tLandingComputeAndSpeak\t'
  expect_told "$name" "$score" "${distance//_/ }" "judged on $judged, "
done <<'CIRCLES'
to_30_in_the_intersection                       runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 30  1000 0   0@0    0   30  [999_feet]              100.00
to_30_just_past_it                              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 30  1580 0   0@0    0   30  [1579_feet]             100.00
to_27_in_the_intersection_in_15_kt              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 27  1000 0   15@190 0   27  [999_feet]              130.00
to_33_in_the_intersection_in_15_kt              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 33  1000 0   15@10  0   33  [999_feet]              130.00
to_33_just_past_it_in_15_kt                     runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 33  1212 0   15@10  0   33  [1211_feet]             130.00
to_24_in_the_intersection                       runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 24  1000 0   0@0    0   24  [999_feet]              116.00
to_24_just_past_it                              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 24  1212 0   0@0    0   24  [1211_feet]             116.00
to_34_in_the_intersection                       runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 34  1000 0   0@0    0   34  [999_feet]              116.00
to_22_in_the_intersection_in_15_kt              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 22  1000 0   15@270 0   22  [999_feet]              130.00
to_01_in_the_intersection_in_15_kt              runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 01  1000 0   15@280 0   01  [999_feet]              130.00
to_01_just_past_it_in_15_kt                     runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 01  1150 0   15@280 0   01  [1149_feet]             130.00
to_19_in_the_intersection                       runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 19  1000 0   0@0    0   19  [999_feet]              116.00
across_the_intersection_lined_up_with_none      runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 01  1000 0   0@0    -15 28  [3499_feet]_(excessive) 23.90
teardrop_onto_10                                runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt 10  1100 0   0@0    0   10  [1099_feet]             100.00
to_24_crossing_1000_feet_in                     runway_28_crossed_1000_feet_in.txt                     24  2200 0   0@0    0   24  [2199_feet]             116.00
left_of_28_toward_the_splayed_27                short_27_from_28s_threshold_listed_first.txt           28  911  -45 0@0    -2  28  [912_feet]              110.00
left_of_28_alone                                approach_field.txt                                     28  911  -45 0@0    -2  28  [912_feet]              110.00
to_28L_where_a_short_27_listed_first_crosses_it parallel_28s_short_27_across_28L_listed_first.txt      28L 1000 0   0@0    0   28L [999_feet]              100.00
CIRCLES

# Circles of the table above with a replay of LASTING s beginning BEFORE s before the touchdown
# poll, its polls showing where the aircraft was 20 s before, resumed where it began or with its
# time run on: judged on the runway circled to, with no obstacle warning from the replay's
# pictures, and scored as without it. Where the replay hid the touchdown poll (its time ran on
# over it), the touchdown is judged at the first polls on the ground after it, DISTANCE ft from
# the threshold where the wheels were then.
touchdown_poll_of() { sed -n '/throttle_1=0 n1_1=20 brakes=1/{x;p;q};h' "$1" | cut -d' ' -f1; }
while read -r circle before lasting mode distance score; do
  name=${circle}_replay_${lasting}_s_from_${before}_s_before_the_touchdown_${mode}
  began=$(awk -v t="$(touchdown_poll_of "$work/$circle.flight")" -v b="$before" 'BEGIN { print t - b }')
  replayed "$work/$circle.flight" "$began" "$lasting" "$mode" >"$work/$name.flight"
  polls=$(sed -n 's/^# polls //p' "$work/$circle.flight")
  score_of "$name" "$flights/../runways/runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt" $((polls + 20)) >/dev/null
  expect "$name" 0 $'\tYouFlewTooLow.wav$'
  expect_told "$name" "$score" "[$distance feet]" "" "Narrowly missed obstacles"
done <<'REPLAYS'
to_33_in_the_intersection_in_15_kt 3 3 ran_on  1040 130.00
to_33_in_the_intersection_in_15_kt 3 3 resumed 999  130.00
teardrop_onto_10                   3 3 ran_on  1139 100.00
to_19_in_the_intersection          4 6 ran_on  1200 116.00
REPLAYS
fi

if [[ $failures -ne 0 ]]; then
  if in_group flights; then
    echo "--- circuit trace"
    cat "$work/circuit.trace" 2>/dev/null | head -80
  fi
  exit 1
fi
echo "monitor-trace end to end: all flights as expected"
