#!/usr/bin/env bash
# scripts/run-ctest.sh on a small project of its own: GoogleTest cases (one passes, two skip, one
# with a reason of two lines and characters XML escapes) and scripts (one skips with the skip exit
# code, one fails). After ctest's summary, left as ctest prints it, come the skipped tests, each
# with its reason, and last the counts; the exit status is ctest's.
# usage: run_ctest_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/run-ctest-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkdir -p "$work/project"
cat >"$work/project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(skips CXX)
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(cases cases.cpp)
target_link_libraries(cases GTest::gtest_main)
gtest_discover_tests(cases)
add_test(NAME script.NoDisplay COMMAND sh -c "echo 'looking for a display'; echo 'SKIP: no display to draw on'; exit 77")
set_tests_properties(script.NoDisplay PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME script.Fails COMMAND sh -c "echo 'SKIP: not a skip'; exit 1")
EOF
cat >"$work/project/cases.cpp" <<'EOF'
#include <gtest/gtest.h>
#include <iostream>
TEST(Cases, Passes) { std::cout << "file.cpp:1: Skipped\nprinted by a test that runs\n"; }
TEST(Cases, SkipsAsRoot) { GTEST_SKIP() << "root reads every file & <more>"; }
TEST(Cases, SkipsOverTwoLines) {
  std::cout << "printed before the skip\n";
  GTEST_SKIP() << "first line\nsecond line";
}
EOF
# Ninja, as scripts/build.sh: the packages scripts/install-deps.sh installs bring no make.
if ! { cmake -S "$work/project" -B "$work/build" -G Ninja && cmake --build "$work/build"; } >"$work/build.out" 2>&1; then
  cat "$work/build.out"
  echo "FAIL: the small project did not build"
  exit 1
fi

# run EXPECTED_STATUS CTEST_ARGUMENTS...: the helper's output in $work/out, its status checked.
run() {
  local expected=$1
  shift
  "$source_dir/scripts/run-ctest.sh" --test-dir "$work/build" -j 4 "$@" >"$work/out" 2>&1
  local status=$?
  if { [[ $expected = 0 ]] && [[ $status -ne 0 ]]; } || { [[ $expected != 0 ]] && [[ $status -eq 0 ]]; }; then
    fail "run-ctest.sh $* exited $status"
    cat "$work/out"
  fi
}

# The text after ctest's summary line.
after_summary() { sed -n '/tests passed, .* tests failed out of/,$p' "$work/out" | tail -n +2; }

expected_skips='Skipped tests and why:
  Cases.SkipsAsRoot: root reads every file & <more>
  Cases.SkipsOverTwoLines: first line; second line
  script.NoDisplay: no display to draw on'

# The skipped tests, then a blank line and the counts as the last line.
skips_and_counts() { after_summary | sed -n '/^Skipped tests and why:$/,$p'; }

run 0 -E Fails
grep -qx '100% tests passed, 0 tests failed out of 4' "$work/out" || fail "ctest's summary changed: $(cat "$work/out")"
[[ $(skips_and_counts) == "$expected_skips"$'\n\n''tests: 1 passed, 0 failed, 3 skipped' ]] ||
  fail "the skipped tests after the summary: $(after_summary)"

run 1
grep -qx '80% tests passed, 1 tests failed out of 5' "$work/out" || fail "ctest's summary changed: $(cat "$work/out")"
[[ $(skips_and_counts) == "$expected_skips"$'\n\n''tests: 1 passed, 1 failed, 3 skipped' ]] ||
  fail "the skipped tests after a failure: $(after_summary)"

run 0 -R 'Passes'
grep -q 'Skipped' "$work/out" && fail "skipped tests named where none was: $(cat "$work/out")"
[[ $(tail -1 "$work/out") == 'tests: 1 passed, 0 failed, 0 skipped' ]] || fail "the last line: $(tail -1 "$work/out")"

[[ $failures -eq 0 ]] && echo "skipped tests named as expected"
exit $((failures > 0))
