#!/usr/bin/env bash
# End to end: monitor-trace flies circuit.flight against vantorra-sim --lockstep under a German
# number locale, presses Disconnect and "Save & View Map of Flight", and the request reaches a
# loopback server; then the answers the program must not open, and the stand-in's map service.
# usage: track_upload_e2e.sh VANTORRA_SIM MONITOR_TRACE LOOPBACK_HTTP FLIGHTS_FOLDER
# With KEEP_WORK set in the environment the work folder (traces, requests) is kept.
set -uo pipefail
sim=$1
trace=$2
loopback=$3
flights=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/track-upload-e2e-XXXXXX")
failures=0
server_pid=
uploads=0
source "$(dirname "$0")/lockstep_standin.sh"
stop_server() {
  if [[ -n $server_pid ]]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
  fi
}
trap 'stop_sim; stop_server; [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# printed FILE PREFIX: the rest of the line of FILE that starts with PREFIX, once it is there
# (a minute at most: only a line that never comes waits that long).
printed() {
  local rest=
  for _ in $(seq 1 1200); do
    rest=$(grep -m1 "^$2" "$1" | cut -c$((${#2} + 1))-)
    [[ -n $rest ]] && break
    sleep 0.05
  done
  echo "$rest"
}

# serve ARG...: a loopback server answering every request alike; sets $port and $requests.
serve() {
  stop_server
  requests=$work/requests
  rm -rf "$requests"
  mkdir -p "$requests"
  "$loopback" --save "$requests" "$@" > "$work/server.out" 2>&1 &
  server_pid=$!
  port=$(printed "$work/server.out" 'port ')
  [[ -n $port ]] || fail "the loopback server did not start"
}

# upload POLLS WEB_URL: one session flying circuit.flight, then Disconnect and the upload.
upload() {
  local polls=$1 url=$2
  rm -rf "$work/program" "$work/config"
  mkdir -p "$work/program" "$work/config/vantorra"
  printf '[Options]\nUserKey=E2E-KEY\n' > "$work/config/vantorra/vantorra.conf"
  LC_ALL= LC_NUMERIC=de_DE.UTF-8 VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config \
    VANTORRA_REGISTRY=$work/config/registry.ini VANTORRA_WEB_URL=$url \
    "$trace" --program-folder "$work/program" --scenario "$work/program/Pilot.SCN" --polls "$polls" \
    --disconnect --click "cmdViewFlightRoute(0)" \
    > "$work/trace" 2> "$work/trace.err"
  local code=$?
  stop_sim
  cp "$work/trace" "$work/trace-$((++uploads))"
  if [[ $code -ne 0 ]]; then
    fail "monitor-trace exited $code"
    cat "$work/trace.err"
  fi
}

# expect NAME COUNT PATTERN: the trace has COUNT lines matching PATTERN (extended regex).
expect() {
  local got
  got=$(grep -cE -- "$3" "$work/trace")
  [[ $got -eq $2 ]] || fail "$1: $2 lines expected matching '$3', got $got"
}

request_count() { find "$requests" -name 'request-*' | wc -l; }

failure_box=$'\tbox\tThere was a problem when trying to upload flight data.  Press the .Save & View Map of Flight. button to retry.$'

# 1. The request as the service expects it, and the answered address opened.
serve --status 200 --body 'http://127.0.0.1:{port}/map/1'
start_sim "$flights/circuit.flight"
upload 1470 "http://127.0.0.1:$port/"
[[ $(request_count) -eq 1 ]] || fail "one request expected, got $(request_count)"
request=$requests/request-1
if [[ -f $request ]]; then
  [[ $(head -1 "$request") == $'POST /banana.asp HTTP/1.1\r' ]] || fail "request line: $(head -1 "$request")"
  body=$(sed '1,/^\r$/d' "$request")
  agent=$(grep -n $'^User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:2.0.1) Gecko/20100101 Firefox/4.0.1\r$' "$request" | cut -d: -f1)
  type=$(grep -n $'^Content-Type: application/x-www-form-urlencoded;\r$' "$request" | cut -d: -f1)
  length=$(grep -n "^Content-Length: ${#body}"$'\r$' "$request" | cut -d: -f1)
  if [[ -z $agent || -z $type || -z $length ]] || ((agent >= type || type >= length)); then
    fail "headers: $(sed '/^\r$/q' "$request")"
  fi
  # Consecutive point fields from 1, "." as the point, the first at the script's first position.
  verdict=$(printf '%s' "$body" | awk -F'&' '{
    points = (NF - 2) / 3
    ok = points == int(points) && points > 5 && $(NF - 1) == "v=blah" && $NF == "k=E2E-KEY"
    for (i = 1; ok && i <= points; i++) {
      split($(3 * i - 2), lng, "="); split($(3 * i - 1), lat, "="); split($(3 * i), speed, "=")
      number = "^-?[0-9]+([.][0-9]+)?$"
      ok = lng[1] == "lng" i && lat[1] == "lat" i && speed[1] == "speed" i && speed[2] == "0" &&
           lng[2] ~ number && lat[2] ~ number
    }
    split($1, lng, "="); split($2, lat, "=")
    if (ok && (lng[2] - 8.56) ^ 2 > 1e-10 || (lat[2] - 47.46) ^ 2 > 1e-10) ok = 0
    print ok ? "ok" : "bad"
  }')
  [[ $verdict == ok ]] || fail "body: $body"
fi
expect open 1 $'\topen\thttp://127.0.0.1:'"$port"'/map/1$'
# The comma locale was in force: the pilot's log book shows its scores with a comma.
grep -qE 'Score:[0-9]+,[0-9]{2}' "$work/program/Pilot.htm" 2>/dev/null || fail "no score with a comma in the log book"
expect "no failure box" 0 "$failure_box"
expect "no clipboard" 0 $'\tclipboard\t'

# 2. An answer that is no web address: not opened; the failure and the body without the key.
serve --status 200 --body 'file:///etc/passwd'
start_sim "$flights/circuit.flight"
upload 300 "http://127.0.0.1:$port/"
expect "file answer" 0 $'\topen\t'
expect "file answer box" 1 "$failure_box"
expect "file answer clipboard" 1 $'\tclipboard\tlng1=[^\t]*&v=blah&k=$'

# 3. A redirect is not followed: the server sees one request.
serve --status 302 --header 'Location: http://127.0.0.1:{port}/elsewhere'
start_sim "$flights/circuit.flight"
upload 300 "http://127.0.0.1:$port/"
[[ $(request_count) -eq 1 ]] || fail "redirect: one request expected, got $(request_count)"
expect "redirect" 0 $'\topen\t'
expect "redirect box" 1 "$failure_box"
stop_server

# 4. The stand-in's map service keeps the track and answers its page's address.
start_sim "$flights/circuit.flight" --web-port 0
web=$(printed "$work/sim.out" 'vantorra-sim: map service at ')
upload 1470 "$web"
expect "stand-in map" 1 $'\topen\t'"${web}"'map/1$'
[[ -f $work/sim/maps/1.txt ]] || fail "the stand-in kept no map"

if [[ $failures -eq 0 ]]; then
  echo "track upload as expected"
else
  exit 1
fi
