#!/bin/bash
# Brings the translation files up to date with the texts of the sources: new texts are added unfinished,
# texts no longer used are dropped. Run from anywhere; then translate the unfinished entries (Qt Linguist).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -no-obsolete -locations relative app decode filelist instance platform program ui \
    -ts translations/tonewright_*.ts
