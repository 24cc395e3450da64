#!/usr/bin/env bash
# Makes the tab picture resources, src/app/tabs/*.png: the main window's tabs as the program
# draws them (app/view/tab_pictures.cpp) at a pixel ratio of 1, written by tab-pictures
# (tests/tools/tab_pictures.cpp). Run by hand when the drawing changes; the test TabPictures
# says when the pictures kept in the repository are no longer the ones it draws.
# usage: scripts/make-tab-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --release tab-pictures
build/release/tests/tab-pictures src/app/tabs
echo "Wrote src/app/tabs"
