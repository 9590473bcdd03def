#!/usr/bin/env bash
# Checks a built Debian package of Dachvis: unpacks it into a temporary root and looks for
# everything a desktop needs to list and start the program. Exits non-zero on any fault.
# Usage: tests/paket/pruefen.sh PAKET.deb
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "Aufruf: $0 PAKET.deb" >&2
  exit 2
fi
paket=$1

wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT

fehler=0
mangel() {
  echo "FEHLER: $*" >&2
  fehler=1
}

if ! dpkg -x "$paket" "$wurzel"; then
  echo "FEHLER: $paket lässt sich nicht auspacken" >&2
  exit 1
fi

programm=$wurzel/usr/bin/dachvis
if [ ! -x "$programm" ]; then
  mangel "Programm usr/bin/dachvis fehlt oder ist nicht ausführbar"
elif ! head -c 4 "$programm" | grep -q $'^\x7fELF'; then
  mangel "usr/bin/dachvis ist kein ausführbares Programm"
fi

icons=$wurzel/usr/share/icons/hicolor
# An icon in every size and as SVG: icons_pruefen FOLDER NAME (e.g. apps dachvis).
icons_pruefen() {
  local ordner=$1 name=$2 groesse bild mass svg
  for groesse in 16 32 48 64 128 256; do
    bild=$icons/${groesse}x${groesse}/$ordner/$name.png
    if [ ! -f "$bild" ]; then
      mangel "Icon ${groesse}x${groesse}/$ordner/$name fehlt"
      continue
    fi
    # The desktop picks the icon by its folder, so a picture of the wrong size there
    # shows blurred or clipped.
    # PNG: width and height are the big-endian words at bytes 16 and 20.
    mass=$(od -An -tu1 -j16 -N8 "$bild" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$mass" = "${groesse}x${groesse}" ] || mangel "Icon ${groesse}x${groesse}/$ordner/$name ist $mass groß"
  done
  svg=$icons/scalable/$ordner/$name.svg
  if [ ! -f "$svg" ]; then
    mangel "Icon scalable/$ordner/$name.svg fehlt"
  elif ! grep -q '<svg' "$svg"; then
    mangel "scalable/$ordner/$name.svg ist kein SVG-Bild"
  fi
}
icons_pruefen apps dachvis

eintrag=$wurzel/usr/share/applications/dachvis.desktop
if [ ! -f "$eintrag" ]; then
  mangel "Desktop-Eintrag usr/share/applications/dachvis.desktop fehlt"
else
  desktop-file-validate "$eintrag" || mangel "desktop-file-validate lehnt den Desktop-Eintrag ab"
  # The entry must start what the package installs and show the icon it installs.
  grep -Eqx 'Exec=dachvis( %[fFuU])?' "$eintrag" || mangel "Desktop-Eintrag startet nicht dachvis"
  # A double-click on a scenario opens it with the program.
  grep -Eqx 'Exec=dachvis %[fFuU]' "$eintrag" || mangel "Desktop-Eintrag übergibt keine Datei"
  grep -Eqx 'MimeType=(.*;)?application/x-dachvis-szenario;(.*;)?' "$eintrag" \
    || mangel "Desktop-Eintrag nennt den Dateityp der Szenarien nicht"
  grep -qx 'Icon=dachvis' "$eintrag" || mangel "Desktop-Eintrag zeigt nicht das Icon dachvis"
  grep -qx 'Type=Application' "$eintrag" || mangel "Desktop-Eintrag ist keine Anwendung"
fi

# The AppStream entry: valid, and naming what the package really installs.
metainfo=$wurzel/usr/share/metainfo/org.example.dachvis.metainfo.xml
if [ ! -f "$metainfo" ]; then
  mangel "AppStream-Eintrag usr/share/metainfo/org.example.dachvis.metainfo.xml fehlt"
else
  # No network: the check must give the same answer on a build machine without one.
  appstreamcli validate --no-net "$metainfo" >&2 || mangel "appstreamcli validate lehnt den AppStream-Eintrag ab"
  starter=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -n "$starter" ] && [ -f "$wurzel/usr/share/applications/$starter" ] \
    || mangel "AppStream-Eintrag startet keinen Desktop-Eintrag des Pakets: '$starter'"
  for name in dachvis dachvis-bild; do
    grep -q "<binary>$name</binary>" "$metainfo" || mangel "AppStream-Eintrag nennt $name nicht"
    [ -x "$wurzel/usr/bin/$name" ] || mangel "AppStream-Eintrag nennt usr/bin/$name, das fehlt"
  done
  grep -q '<mediatype>application/x-dachvis-szenario</mediatype>' "$metainfo" \
    || mangel "AppStream-Eintrag nennt den Szenario-Typ nicht"
fi

# The manual pages, English in man1 and German in de/man1: present, free of lint, in their
# language, and dachvis-bild's page in each describes every option its own help names.
handbuch=$wurzel/usr/share/man
bild=$wurzel/usr/bin/dachvis-bild
optionen=
if [ -x "$bild" ]; then
  optionen=$("$bild" --help | grep -o -- '--[a-z]*' | sort -u)
  [ -n "$optionen" ] || mangel "dachvis-bild --help nennt keine Optionen"
fi
for ordner in man1 de/man1; do
  # The heading every page has, in the page's language.
  case $ordner in
    man1) beschreibung=DESCRIPTION sprache=englisch ;;
    de/man1) beschreibung=BESCHREIBUNG sprache=deutsch ;;
  esac
  for name in dachvis dachvis-bild; do
    seite=$handbuch/$ordner/$name.1
    [ -f "$seite.gz" ] && seite=$seite.gz
    if [ ! -f "$seite" ]; then
      mangel "Handbuchseite $ordner/$name.1 fehlt"
      continue
    fi
    zcat -f "$seite" | mandoc -T lint -W warning >&2 || mangel "mandoc -T lint beanstandet $ordner/$name.1"
    zcat -f "$seite" | grep -qx "\.SH $beschreibung" || mangel "Handbuchseite $ordner/$name.1 ist nicht $sprache"
    if [ "$name" = dachvis-bild ]; then
      # mandoc marks bold by overstriking; only the letters count here.
      text=$(zcat -f "$seite" | mandoc -T ascii | sed 's/.\x08//g')
      for option in $optionen; do
        grep -q -- "$option" <<<"$text" || mangel "$ordner/dachvis-bild.1 beschreibt $option nicht"
      done
    fi
  done
done

# man finds the English page by default and the German one for German. man-db looks into a
# manual tree's language folders (de/man1) only for the trees of its search path: a tree
# named with -M is searched as it stands, so that -M with -L de would find the English page
# as well. MANPATH without a leading or trailing colon makes this package's tree the whole
# search path, and a German page that is missing would quietly give the English one, so the
# path found is compared, not only whether there was one.
if ! command -v man >/dev/null; then
  mangel "man (man-db) fehlt, die Handbuchseiten lassen sich nicht suchen"
else
  for sprache in en de; do
    case $sprache in
      en) ordner=man1 ;;
      de) ordner=de/man1 ;;
    esac
    for name in dachvis dachvis-bild; do
      gefunden=$(MANPATH=$handbuch man -L "$sprache" -w "$name" 2>/dev/null)
      [ "${gefunden%.gz}" = "$handbuch/$ordner/$name.1" ] \
        || mangel "man -L $sprache findet für $name nicht $ordner/$name.1, sondern '${gefunden#"$wurzel"}'"
    done
  done
fi

# Both programs tell their version without a window.
version=$(dpkg-deb -f "$paket" Version 2>/dev/null)
for name in dachvis dachvis-bild; do
  [ -x "$wurzel/usr/bin/$name" ] || continue
  antwort=$(env -u DISPLAY -u WAYLAND_DISPLAY "$wurzel/usr/bin/$name" --version 2>&1)
  [ "$antwort" = "$name $version" ] || mangel "$name --version sagt '$antwort', nicht '$name $version'"
done

# dachvis-bild speaks English from the module it opens under an English locale, found beside
# itself in the package's tree; the German texts are the program's own.
if [ -x "$bild" ]; then
  LANGUAGE=en "$bild" --help 2>/dev/null | grep -q '^Usage: dachvis-bild' \
    || mangel "dachvis-bild spricht unter LANGUAGE=en kein Englisch (Modul dachvis-englisch.so?)"
  LANGUAGE=de "$bild" --help 2>/dev/null | grep -q '^Aufruf: dachvis-bild' \
    || mangel "dachvis-bild spricht unter LANGUAGE=de kein Deutsch"
fi

# The file type of scenarios: well-formed, and what the desktop's MIME database makes of it
# gives *.dach to the type the desktop entry names.
typ=$wurzel/usr/share/mime/packages/dachvis.xml
if [ ! -f "$typ" ]; then
  mangel "Dateityp usr/share/mime/packages/dachvis.xml fehlt"
else
  echo "Dateityp: usr/share/mime/packages/dachvis.xml"
  if ! xmllint --noout "$typ"; then
    mangel "usr/share/mime/packages/dachvis.xml ist kein gültiges XML"
  else
    datenbank=$(mktemp -d)
    mkdir -p "$datenbank/packages"
    cp "$typ" "$datenbank/packages/"
    update-mime-database "$datenbank" >/dev/null 2>&1
    grep -qx 'application/x-dachvis-szenario:\*\.dach' "$datenbank/globs" \
      || mangel "Dateityp ordnet *.dach nicht application/x-dachvis-szenario zu"
    rm -rf "$datenbank"
  fi
  icons_pruefen mimetypes application-x-dachvis-szenario
fi

# Build artefacts have no place on a user's machine.
statisch=$(find "$wurzel" -name '*.a' -o -name '*.h' | sed "s|^$wurzel||")
[ -n "$statisch" ] && mangel "Bibliotheken oder Header im Paket: $statisch"

abhaengig=$(dpkg-deb -f "$paket" Depends 2>/dev/null)
if [ -z "$abhaengig" ]; then
  mangel "Paket hat keine Depends-Zeile"
else
  echo "Depends: $abhaengig"
  grep -Eq '(^|[ ,])libqt6[a-z]*6([ ,(]|$)' <<<"$abhaengig" \
    || mangel "Depends nennt kein Qt-6-Bibliothekspaket"
  grep -Eq '(^|[ ,])libjpeg[0-9a-z.-]*([ ,(]|$)' <<<"$abhaengig" \
    || mangel "Depends nennt kein libjpeg-Paket"
  # Opened only when a report is made, so no tool finds it from the programs' links.
  grep -Eq '(^|[ ,])libcairo2([ ,(]|$)' <<<"$abhaengig" \
    || mangel "Depends nennt libcairo2 nicht (für den PDF-Bericht)"
fi

if [ $fehler -ne 0 ]; then
  echo "Paketprüfung fehlgeschlagen: $paket" >&2
  exit 1
fi
echo "Paketprüfung bestanden: $paket"
