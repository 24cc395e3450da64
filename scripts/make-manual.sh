#!/usr/bin/env bash
# Prints the short manual the Info page's "View Manual" opens, data/VantorraPROManual.pdf, from its
# source docs/manual.html with manual-pdf (tests/tools/manual_pdf.cpp). Run by hand when the source
# changes; the test ManualPdf.IsPrintedFromItsSource says when the PDF kept in the repository is
# no longer what the source prints to.
# usage: scripts/make-manual.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --release manual-pdf
build/release/tests/manual-pdf docs/manual.html data/VantorraPROManual.pdf
echo "Wrote data/VantorraPROManual.pdf"
