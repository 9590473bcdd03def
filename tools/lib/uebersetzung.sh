# Shared by tools/uebersetzen and the translation check of the tests: lupdate over the
# program's sources, without line numbers, so that moving a text does not change the file.

UEBERSETZUNG_TS=translations/dachvis_en.ts

uebersetzung_lupdate() {
  local wurzel=$1 ts=$2
  shift 2
  local lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
  "$lupdate" -silent -locations none -extensions cpp,h -source-language de_DE \
    -target-language en -I "$wurzel/src" -tr-function-alias QT_TRANSLATE_NOOP+=TextVorlage "$@" \
    "$wurzel/src/app" "$wurzel/src/platform" "$wurzel/src/texte" "$wurzel/src/display" -ts "$ts"
}

# Makes the .ts file current: new texts enter as unfinished, vanished ones leave.
# Usage: uebersetzung_aktualisieren WURZEL [TS-FILE]
uebersetzung_aktualisieren() {
  uebersetzung_lupdate "$1" "${2:-$1/$UEBERSETZUNG_TS}" -no-obsolete
}

# Fails, naming them, when a text of the program has no translation yet or the file holds
# one the program no longer has. Works on a copy; the project's file stays as it is.
# Usage: uebersetzung_pruefen WURZEL
uebersetzung_pruefen() {
  local wurzel=$1 kopie
  kopie=$(mktemp -d)/dachvis_en.ts
  cp "$wurzel/$UEBERSETZUNG_TS" "$kopie"
  uebersetzung_lupdate "$wurzel" "$kopie"
  local offen
  offen=$(python3 - "$kopie" <<'PY'
import sys, xml.etree.ElementTree as et
for kontext in et.parse(sys.argv[1]).getroot().iter('context'):
    name = kontext.findtext('name')
    for meldung in kontext.iter('message'):
        art = meldung.find('translation').get('type')
        if art in ('unfinished', 'vanished', 'obsolete'):
            print(f"{art}: {name}: {meldung.findtext('source')!r}")
PY
)
  rm -rf "$(dirname "$kopie")"
  if [ -n "$offen" ]; then
    echo "$UEBERSETZUNG_TS is not current (tools/uebersetzen, then translate):" >&2
    echo "$offen" >&2
    return 1
  fi
  echo "$UEBERSETZUNG_TS: every text translated, none left over"
}
