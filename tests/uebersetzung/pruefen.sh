#!/usr/bin/env bash
# The translation check: every text of the program has its English translation, and the file
# holds none the program no longer has.
# Usage: pruefen.sh QUELLEN-WURZEL LUPDATE
set -euo pipefail
source "$1/tools/lib/uebersetzung.sh"
LUPDATE=$2 uebersetzung_pruefen "$1"
