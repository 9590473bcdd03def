#!/usr/bin/env bash
# Shows that the package check catches real faults: it must accept the package as built
# and reject copies of it with one thing broken each.
# Usage: tests/paket/selbsttest.sh PAKET.deb
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "Aufruf: $0 PAKET.deb" >&2
  exit 2
fi
paket=$(realpath "$1")
pruefen=$(dirname "$(realpath "$0")")/pruefen.sh

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler=0
if ! "$pruefen" "$paket" >/dev/null 2>&1; then
  echo "FEHLER: die Prüfung lehnt das unveränderte Paket ab" >&2
  fehler=1
fi

# Each case takes the unpacked package (files and control) and breaks one thing in it.
kaputt_machen() {
  local fall=$1 baum=$2
  case $fall in
    icon_fehlt) rm "$baum/usr/share/icons/hicolor/48x48/apps/dachvis.png" ;;
    icon_falsche_groesse)
      cp "$baum/usr/share/icons/hicolor/16x16/apps/dachvis.png" \
        "$baum/usr/share/icons/hicolor/32x32/apps/dachvis.png" ;;
    svg_fehlt) rm "$baum/usr/share/icons/hicolor/scalable/apps/dachvis.svg" ;;
    programm_fehlt) rm "$baum/usr/bin/dachvis" ;;
    eintrag_ungueltig) sed -i 's/^Type=Application$/Type=Programm/' \
      "$baum/usr/share/applications/dachvis.desktop" ;;
    eintrag_falsches_programm) sed -i 's/^Exec=dachvis /Exec=dachvis-alt /' \
      "$baum/usr/share/applications/dachvis.desktop" ;;
    eintrag_ohne_datei) sed -i 's/^Exec=dachvis .*$/Exec=dachvis/' \
      "$baum/usr/share/applications/dachvis.desktop" ;;
    eintrag_ohne_dateityp) sed -i '/^MimeType=/d' "$baum/usr/share/applications/dachvis.desktop" ;;
    dateityp_fehlt) rm "$baum/usr/share/mime/packages/dachvis.xml" ;;
    dateityp_kaputt) sed -i 's|</mime-info>||' "$baum/usr/share/mime/packages/dachvis.xml" ;;
    dateityp_ohne_endung) sed -i '/<glob /d' "$baum/usr/share/mime/packages/dachvis.xml" ;;
    dateityp_icon_fehlt)
      rm "$baum/usr/share/icons/hicolor/32x32/mimetypes/application-x-dachvis-szenario.png" ;;
    ohne_jpeg) sed -i -E '/^Depends:/ s/libjpeg[^,]*(, )?//' "$baum/DEBIAN/control" ;;
    ohne_qt) sed -i -E '/^Depends:/ s/libqt6[a-z]*6[^,]*(, )?//g' "$baum/DEBIAN/control" ;;
    ohne_cairo) sed -i -E '/^Depends:/ s/libcairo2[^,]*(, )?//g' "$baum/DEBIAN/control" ;;
    englisch_fehlt) find "$baum/usr/lib" -name dachvis-englisch.so -delete ;;
    statische_bibliothek) mkdir -p "$baum/usr/lib" && : >"$baum/usr/lib/libdachvis_core.a" ;;
    metainfo_fehlt) rm "$baum/usr/share/metainfo/org.example.dachvis.metainfo.xml" ;;
    metainfo_ungueltig) sed -i '/<summary/d' "$baum/usr/share/metainfo/org.example.dachvis.metainfo.xml" ;;
    metainfo_ohne_binary) sed -i '/<binary>dachvis-bild</d' \
      "$baum/usr/share/metainfo/org.example.dachvis.metainfo.xml" ;;
    handbuch_fehlt) rm "$baum/usr/share/man/man1/dachvis.1" ;;
    handbuch_de_fehlt) rm "$baum/usr/share/man/de/man1/dachvis.1" ;;
    handbuch_lint) printf '.XY unbekannt\n' >>"$baum/usr/share/man/man1/dachvis-bild.1" ;;
    # Renamed rather than deleted, so that the page stays free of lint.
    handbuch_ohne_option) sed -i 's/\\-\\-bericht/\\-\\-protokoll/g' "$baum/usr/share/man/man1/dachvis-bild.1" ;;
  esac
}

for fall in icon_fehlt icon_falsche_groesse svg_fehlt programm_fehlt eintrag_ungueltig \
  eintrag_falsches_programm eintrag_ohne_datei eintrag_ohne_dateityp dateityp_fehlt \
  dateityp_kaputt dateityp_ohne_endung dateityp_icon_fehlt ohne_jpeg ohne_qt ohne_cairo \
  englisch_fehlt \
  statische_bibliothek metainfo_fehlt metainfo_ungueltig metainfo_ohne_binary handbuch_fehlt \
  handbuch_de_fehlt handbuch_lint handbuch_ohne_option; do
  baum=$arbeit/$fall
  dpkg-deb -R "$paket" "$baum"
  kaputt_machen "$fall" "$baum"
  dpkg-deb --root-owner-group -b "$baum" "$arbeit/$fall.deb" >/dev/null
  if "$pruefen" "$arbeit/$fall.deb" >/dev/null 2>"$arbeit/$fall.log"; then
    echo "FEHLER: die Prüfung übersieht den Fall $fall" >&2
    fehler=1
  else
    echo "$fall: $(grep -m1 '^FEHLER' "$arbeit/$fall.log")"
  fi
done

[ $fehler -eq 0 ] && echo "Selbsttest der Paketprüfung bestanden"
exit $fehler
