# Shared by tools/uebersetzen and the translation check of the tests: lupdate over the
# program's sources, without line numbers, so that moving a text does not change the file.

UEBERSETZUNG_TS=translations/dachvis_en.ts

uebersetzung_lupdate() {
  local wurzel=$1 ts=$2
  shift 2
  local lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
  "$lupdate" -silent -locations none -extensions cpp,h -source-language de_DE \
    -target-language en -I "$wurzel/src" \
    -tr-function-alias QT_TRANSLATE_NOOP+=TextVorlage,QT_TRANSLATE_NOOP+=DACHVIS_TEXT "$@" \
    "$wurzel/src" -ts "$ts"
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
import re, sys, xml.etree.ElementTree as et
# Words of German that English never uses, and the letters only German has: a translation
# that holds one was left half German.
deutsch = set("""und oder der die das dem des ein eine einer eines einem ist sind wird werden
nicht kein keine mit für von vom zum zur bei auf nach über unter wenn dann noch alle jede jeder
sie ihre datei dateien fehler sonde sonden störung störungen leck lecks messung messungen übung
berechnung widerstand raster punkt punkte fläche bild feld wert werte einstellung einstellungen
hilfe schließen abbrechen speichern öffnen laden löschen zeile spalte oben unten links rechts
lecksuche leckkarte balken kästchen tipp auflösen beenden sprache szenario rückgängig
wiederherstellen abstand zeit stufe bericht neuberechnung iterationen gelöst sofort lösen
isolinien stromrichtung farbskala messprotokoll pkte dach dachs ecke ja nein grau rot konstant
fließend abflusspunkt einfach zwei exakt abgebrochen unverändert aufruf hinweis""".split())
for kontext in et.parse(sys.argv[1]).getroot().iter('context'):
    name = kontext.findtext('name')
    for meldung in kontext.iter('message'):
        uebersetzung = meldung.find('translation')
        art = uebersetzung.get('type')
        if art in ('unfinished', 'vanished', 'obsolete'):
            print(f"{art}: {name}: {meldung.findtext('source')!r}")
            continue
        # The command's name, option names (--punkte), file endings (.dach) and a file's header
        # (x,y,x_m,y_m,wahrscheinlichkeit) are the same in every language.
        text = re.sub(r'dachvis-bild|--[\w-]+|\.\w+|[\w,]*_[\w,]*', ' ', uebersetzung.text or '')
        funde = re.findall(r'[äöüÄÖÜß]', text) + [
            w for w in re.findall(r'[^\W\d_]+', text) if w.lower() in deutsch]
        if funde:
            print(f"German ({funde[0]}): {name}: {text!r}")
PY
)
  rm -rf "$(dirname "$kopie")"
  if [ -n "$offen" ]; then
    echo "$UEBERSETZUNG_TS is not current, or holds German (tools/uebersetzen, then translate):" >&2
    echo "$offen" >&2
    return 1
  fi
  echo "$UEBERSETZUNG_TS: every text translated, none left over"
}
