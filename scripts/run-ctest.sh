#!/usr/bin/env bash
# Runs ctest with the arguments given, then, after ctest's own summary, names each skipped test
# and why, and ends with the counts of the tests passed, failed and skipped. Exits with ctest's
# status.
#   scripts/run-ctest.sh --test-dir build/release -j 8 --output-on-failure ...
#
# The reasons come from ctest's JUnit report (each test's whole output, whatever -j interleaved):
# a GoogleTest skip gives the text after its "file:line: Skipped" line, a script that exits with
# its skip code the lines it begins with "SKIP: " (else its last line of output).
set -uo pipefail
report=$(mktemp "${TMPDIR:-/tmp}/ctest-report-XXXXXX.xml")
trap 'rm -f "$report"' EXIT

ctest "$@" --output-junit "$report"
status=$?

# ctest writes one element a line; only the output (between <system-out> and </system-out>) runs
# over several, and its "<" are escaped, so a line of it never starts an element.
awk '
  function unescape(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
    return text
  }
  function attribute(line, name,    rest) {
    if (!match(line, name "=\"[^\"]*\"")) return ""
    rest = substr(line, RSTART + length(name) + 2, RLENGTH - length(name) - 3)
    return unescape(rest)
  }
  function add(lines, line) { return lines == "" ? line : lines "; " line }
  # A skip ctest made itself (a skip expression matched, the skip exit code, a disabled test):
  # a test ctest could not start is a failure, which its summary names.
  function finish(    reason) {
    if (name == "") return
    if (status == "run") passed++
    else if (status == "fail" || !(skip ~ /^SKIP_/ || skip == "Disabled")) failed++
    else skipped++
    if (!(skip ~ /^SKIP_/ || skip == "Disabled")) return
    reason = gtestReason != "" ? gtestReason : scriptReason != "" ? scriptReason : lastLine
    if (skip == "Disabled") reason = "disabled"
    if (reason == "") reason = skip
    listed[++count] = "  " name ": " reason
  }
  /^[ \t]*<testcase / {
    name = attribute($0, "name"); skip = ""; gtestReason = ""; scriptReason = ""; lastLine = ""
    status = attribute($0, "status")
    next
  }
  /^[ \t]*<skipped / { skip = attribute($0, "message"); next }
  /^[ \t]*<system-out>/ { inOutput = 1; sub(/^[ \t]*<system-out>/, "") }
  inOutput {
    ended = sub(/<\/system-out>.*$/, "")
    line = unescape($0)
    if (line ~ /^\[  SKIPPED \]/) inGtestReason = 0
    else if (inGtestReason && line != "") gtestReason = add(gtestReason, line)
    if (line ~ /^[^ ]+:[0-9]+: Skipped$/) inGtestReason = 1
    if (line ~ /^SKIP: /) scriptReason = add(scriptReason, substr(line, 7))
    if (line != "" && line !~ /^\[  SKIPPED \]/) lastLine = line
    if (ended) { inOutput = 0; inGtestReason = 0 }
    next
  }
  /^[ \t]*<\/testcase>/ { finish(); name = "" }
  END {
    if (count > 0) {
      print ""
      print "Skipped tests and why:"
      for (i = 1; i <= count; i++) print listed[i]
    }
    # The counts again, as the run'"'"'s last line.
    print ""
    printf "tests: %d passed, %d failed, %d skipped\n", passed, failed, skipped
  }
' "$report"

exit "$status"
