#!/usr/bin/env bash
# Makes the picture of a printed report page from the PDF that the print
# test leaves in the build folder (a filled configuration with scanning on).
#   scripts/report-picture.sh build docs/report.png
set -euo pipefail
build=$1; out=$2
QT_QPA_PLATFORM=offscreen "$build/tests/print_tst_PrintCommand" printsTheLayoutToPdf >/dev/null
pdftoppm -png -r 100 -singlefile "$build/tests/print-report.pdf" "${out%.png}"
# A thin frame shows where the sheet ends on a white background.
convert "$out" -bordercolor '#999999' -border 1 "$out"
