#!/usr/bin/env bash
# Makes the picture of the "Approach Types" window, data/approach_types.png: the four kinds of
# start as the program places them and the stand-in flies them, drawn by approach-types-picture
# (tests/tools/approach_types_picture.cpp) in the program's own face. Run by hand when the
# placement, the stand-in's approaches or the drawing change; the test ApproachTypesPicture says
# when the picture kept in the repository is no longer the one it makes.
# usage: scripts/make-approach-types.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --release approach-types-picture
build/release/tests/approach-types-picture data/approach_types.png
echo "Wrote data/approach_types.png"
