<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Anwendung</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Aufruf</name>
    <message>
        <source>Aufruf: dachvis [Qt-Optionen] [DATEI.dach | DATEI.par]
Zeigt den Widerstandsverlauf eines Flachdachs zur Leckstelle als Falschfarbenbild.
Ohne Argumente öffnet sich das Programmfenster; es liest seine Einstellungen aus
Dachvis.ini im aktuellen Ordner und schreibt sie beim Beenden dorthin.
Eine genannte Datei öffnet es danach: ein Szenario (.dach) oder Störungen (.par).
  --version           Version des Programms
  --help, --hilfe     diese Hilfe
Dazu die Optionen von Qt, z. B. -platform NAME oder -style NAME.
Bilder und Berichte ohne Fenster: dachvis-bild --help
</source>
        <translation>Usage: dachvis [Qt options] [FILE.dach | FILE.par]
Shows how the resistance across a flat roof runs towards a leak, as a false-colour picture.
Without arguments the program window opens; it reads its settings from Dachvis.ini
in the current folder and writes them back there when it ends.
A file named opens after the start: a scenario (.dach) or disturbances (.par).
  --version           the program&apos;s version
  --help, --hilfe     this help
Also Qt&apos;s options, e.g. -platform NAME or -style NAME.
Pictures and reports without a window: dachvis-bild --help
</translation>
    </message>
</context>
<context>
    <name>Bearbeitung</name>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Parameter ändern</source>
        <translation>Change parameters</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Störungen laden</source>
        <translation>Load disturbances</translation>
    </message>
    <message>
        <source>Szenario laden</source>
        <translation>Load scenario</translation>
    </message>
</context>
<context>
    <name>Bericht</name>
    <message>
        <source>konstant</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>fließend</source>
        <translation>flowing</translation>
    </message>
    <message>
        <source>Art %1</source>
        <translation>kind %1</translation>
    </message>
    <message>
        <source>%1.%2.%3, %4:%5 Uhr</source>
        <translation>%3-%2-%1 %4:%5</translation>
    </message>
    <message>
        <source>Dachvis-Bericht – Seite %1 von %2</source>
        <translation>Dachvis report – page %1 of %2</translation>
    </message>
    <message>
        <source>Dachvis-Bericht – Seite %1</source>
        <translation>Dachvis report – page %1</translation>
    </message>
    <message>
        <source>Fläche (Breite × Tiefe)</source>
        <translation>Area (width × depth)</translation>
    </message>
    <message>
        <source>A-Punkt (von links / von oben)</source>
        <translation>Drain point (from the left / from the top)</translation>
    </message>
    <message>
        <source>Widerstand Links</source>
        <translation>Resistance left</translation>
    </message>
    <message>
        <source>Widerstand Oben</source>
        <translation>Resistance top</translation>
    </message>
    <message>
        <source>Widerstand Rechts</source>
        <translation>Resistance right</translation>
    </message>
    <message>
        <source>Widerstand Unten</source>
        <translation>Resistance bottom</translation>
    </message>
    <message>
        <source>Widerstand A-Punkt</source>
        <translation>Resistance of the drain point</translation>
    </message>
    <message>
        <source>Rasterpunkte Horizontal</source>
        <translation>Grid points across</translation>
    </message>
    <message>
        <source>%1 Pkte</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Rasterpunkte Vertikal</source>
        <translation>Grid points down</translation>
    </message>
    <message>
        <source>Max. Iter.</source>
        <translation>Max. iterations</translation>
    </message>
    <message>
        <source>Bildaktualisierung</source>
        <translation>Picture refresh</translation>
    </message>
    <message>
        <source>alle %1 Iterationen</source>
        <translation>every %1 iterations</translation>
    </message>
    <message>
        <source>Abbr. Wert</source>
        <translation>Stop criterion</translation>
    </message>
    <message>
        <source>Zufällige Reihenfolge</source>
        <translation>Random order</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Meterraster</source>
        <translation>Metre grid</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Mitte gelb (gleich).</source>
        <translation>middle yellow (equal).</translation>
    </message>
    <message>
        <source>%1 Kästchen rot (R-Sonde niedriger).</source>
        <translation>%1 boxes red (R probe lower).</translation>
    </message>
    <message>
        <source>%1 Kästchen grün (G-Sonde niedriger).</source>
        <translation>%1 boxes green (G probe lower).</translation>
    </message>
    <message>
        <source>Näher am Wert des A-Punkts: R-Sonde.</source>
        <translation>Closer to the value of the drain point: R probe.</translation>
    </message>
    <message>
        <source>Näher am Wert des A-Punkts: G-Sonde.</source>
        <translation>Closer to the value of the drain point: G probe.</translation>
    </message>
    <message>
        <source>Beide gleich weit vom Wert des A-Punkts.</source>
        <translation>Both equally far from the value of the drain point.</translation>
    </message>
    <message>
        <source>Differenz R-Sonde − G-Sonde: %1 %. Vergleichsbalken: %2 %3</source>
        <translation>Difference R probe − G probe: %1 %. Comparison bar: %2 %3</translation>
    </message>
    <message>
        <source>Dachvis – Bericht</source>
        <translation>Dachvis – Report</translation>
    </message>
    <message>
        <source>Widerstandsverlauf auf Flachdächern · erstellt am %1</source>
        <translation>Resistance across flat roofs · created %1</translation>
    </message>
    <message>
        <source>Feldbild</source>
        <translation>Field picture</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, Farbschema %3; Legende: Widerstand in Prozent.</source>
        <translation>%1 × %2 pixels, colour scheme %3; legend: resistance in percent.</translation>
    </message>
    <message>
        <source>Kein Bild.</source>
        <translation>No picture.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Letzte Berechnung</source>
        <translation>Last calculation</translation>
    </message>
    <message>
        <source>Seit dem Start keine Berechnung.</source>
        <translation>No calculation since the start.</translation>
    </message>
    <message>
        <source>Sonden</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>Sonde</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>X (m)</source>
        <translation>X (m)</translation>
    </message>
    <message>
        <source>Y (m)</source>
        <translation>Y (m)</translation>
    </message>
    <message>
        <source>Wert (%)</source>
        <translation>Value (%)</translation>
    </message>
    <message>
        <source>R-Sonde</source>
        <translation>R probe</translation>
    </message>
    <message>
        <source>G-Sonde</source>
        <translation>G probe</translation>
    </message>
    <message>
        <source>Störungen (%1)</source>
        <translation>Disturbances (%1)</translation>
    </message>
    <message>
        <source>Keine Störungen.</source>
        <translation>No disturbances.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>X1 (m)</source>
        <translation>X1 (m)</translation>
    </message>
    <message>
        <source>Y1 (m)</source>
        <translation>Y1 (m)</translation>
    </message>
    <message>
        <source>X2 (m)</source>
        <translation>X2 (m)</translation>
    </message>
    <message>
        <source>Y2 (m)</source>
        <translation>Y2 (m)</translation>
    </message>
    <message>
        <source>Widerstand (%)</source>
        <translation>Resistance (%)</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Probe log</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Differenz (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Keine Ergebnisse.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>Leckkarte</source>
        <translation>Leak map</translation>
    </message>
    <message>
        <source>Messungen (%1)</source>
        <translation>Readings (%1)</translation>
    </message>
    <message>
        <source>Keine Messungen.</source>
        <translation>No readings.</translation>
    </message>
    <message>
        <source>R-Sonde x (m)</source>
        <translation>R probe x (m)</translation>
    </message>
    <message>
        <source>R-Sonde y (m)</source>
        <translation>R probe y (m)</translation>
    </message>
    <message>
        <source>G-Sonde x (m)</source>
        <translation>G probe x (m)</translation>
    </message>
    <message>
        <source>G-Sonde y (m)</source>
        <translation>G probe y (m)</translation>
    </message>
    <message>
        <source>Dachvis-Bericht</source>
        <translation>Dachvis report</translation>
    </message>
    <message>
        <source> (Ecke)</source>
        <translation> (corner)</translation>
    </message>
    <message>
        <source>1 Messung</source>
        <translation>1 reading</translation>
    </message>
    <message>
        <source>%1 Messungen</source>
        <translation>%1 readings</translation>
    </message>
    <message>
        <source>90 % der Wahrscheinlichkeit auf %1 m²; am wahrscheinlichsten bei %2 m / %3 m (%4).</source>
        <translation>90 % of the probability on %1 m²; most likely at %2 m / %3 m (%4).</translation>
    </message>
</context>
<context>
    <name>FarbSchema</name>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey 2</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Rain A</source>
        <translation>Rain A</translation>
    </message>
    <message>
        <source>Rain B</source>
        <translation>Rain B</translation>
    </message>
</context>
<context>
    <name>Kommando</name>
    <message>
        <source>Aufruf: dachvis-bild [--ini DATEI] [--punkte HORxVER] [--par DATEI] [--szenario DATEI] [--rechnen] [--direkt] [--zeitgrenze MS] [--iterationen N] [--zufall] [--einfach] [--groesse BREITExHOEHE] [--raster] [--isolinien S] [--stromrichtung] [--legende] [--aus DATEI.bmp|.jpg] [--werte DATEI.csv] [--bericht DATEI.pdf] [--lecksuche MESSUNGEN.csv] [--karte KARTE.csv] [--rauschen PROZENTPUNKTE]</source>
        <translation>Usage: dachvis-bild [--ini FILE] [--punkte ACROSSxDOWN] [--par FILE] [--szenario FILE] [--rechnen] [--direkt] [--zeitgrenze MS] [--iterationen N] [--zufall] [--einfach] [--groesse WIDTHxHEIGHT] [--raster] [--isolinien S] [--stromrichtung] [--legende] [--aus FILE.bmp|.jpg] [--werte FILE.csv] [--bericht FILE.pdf] [--lecksuche READINGS.csv] [--karte MAP.csv] [--rauschen PERCENTAGE_POINTS]</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Erzeugt das Falschfarbenbild des Dachs aus einer Einstellungsdatei.
  --ini DATEI          Einstellungsdatei (sonst Dachvis.ini im aktuellen Ordner)
  --punkte HORxVER     Rasterpunkte, wie in die Felder eingegeben (z. B. 150x150)
  --par DATEI          Störungen laden und ins Raster einbrennen
  --szenario DATEI     Szenario (*.dach): seine Werte statt der Einstellungsdatei,
                       seine Störungen ins Raster eingebrannt
  --rechnen            Neuberechnung mit den Einstellungen der Datei
  --direkt             Sofort lösen: der eingeschwungene Zustand auf einmal;
                       --rechnen oder --iterationen rechnen danach von dort weiter
  --zeitgrenze MS      Sofort lösen gibt nach MS Millisekunden auf (Vorgabe: keine)
  --iterationen N      Neuberechnung mit höchstens N Iterationen
  --zufall             Berechnung in zufälliger Reihenfolge statt zeilenweise
  --einfach            zeilenweise ohne Beschleunigung (gleiches Ergebnis, zum Vergleich)
  --groesse BREITExHOEHE  Bildgröße in Pixeln (Vorgabe 611x522)
  --raster             Meterraster einzeichnen
  --isolinien S        Isolinien alle S Prozentpunkte (1, 2, 5, 10 oder 20)
  --stromrichtung      Pfeile der Stromrichtung (zum Leck hin)
  --legende            Farbskala mit Werten in Prozent
  --aus DATEI          Ausgabedatei, .bmp oder .jpg/.jpeg
  --werte DATEI        Werte aller Rasterpunkte als CSV-Tabelle
  --bericht DATEI.pdf  Bericht als PDF: Bild mit Legende, Einstellungen, Störungen
  --lecksuche DATEI    Messungen (CSV: r_x_m,r_y_m,g_x_m,g_y_m,stufe): Leckkarte
                       über dem Bild, wahrscheinlichster Punkt und 90-%-Fläche
                       auf der Ausgabe; der Abflusspunkt zählt dabei nicht
  --karte DATEI        Leckkarte als CSV: x,y,x_m,y_m,wahrscheinlichkeit je
                       Rasterpunkt (nur mit --lecksuche)
  --rauschen P         Messrauschen in Prozentpunkten (Vorgabe 1, nur mit --lecksuche)
                       (mindestens eine Ausgabe: --aus, --werte, --bericht oder
                       --karte)
  --version            Version des Programms
  --hilfe, --help      diese Hilfe
Rückgabewert: 0 Erfolg, 1 Datei nicht lesbar oder nicht geschrieben, 2 falscher Aufruf,
  3 Sofort lösen ohne exaktes Ergebnis (nichts geschrieben),
  4 Lecksuche ohne Karte: kein Leckort erklärt die Messungen (nichts geschrieben)
</source>
        <translation>Makes the false-colour picture of the roof from a settings file.
  --ini FILE           settings file (otherwise Dachvis.ini in the current folder)
  --punkte ACROSSxDOWN grid points, as typed into the fields (e.g. 150x150)
  --par FILE           load disturbances and burn them into the grid
  --szenario FILE      scenario (*.dach): its values in place of the settings file,
                       its disturbances burnt into the grid
  --rechnen            recalculate with the settings of the file
  --direkt             solve at once: the steady state in one go;
                       --rechnen or --iterationen go on calculating from there
  --zeitgrenze MS      solving at once gives up after MS milliseconds (default: none)
  --iterationen N      recalculate with at most N iterations
  --zufall             calculate in random order instead of row by row
  --einfach            row by row without acceleration (same result, for comparison)
  --groesse WIDTHxHEIGHT  picture size in pixels (default 611x522)
  --raster             draw the metre grid
  --isolinien S        contour lines every S percentage points (1, 2, 5, 10 or 20)
  --stromrichtung      arrows of the current direction (towards the leak)
  --legende            colour scale with values in percent
  --aus FILE           output file, .bmp or .jpg/.jpeg
  --werte FILE         values of all grid points as a CSV table
  --bericht FILE.pdf   report as PDF: picture with legend, settings, disturbances
  --lecksuche FILE     readings (CSV: r_x_m,r_y_m,g_x_m,g_y_m,stufe): leak map
                       over the picture, most likely point and 90 % area
                       on the output; the drain point does not count for it
  --karte FILE         leak map as CSV: x,y,x_m,y_m,wahrscheinlichkeit for each
                       grid point (only with --lecksuche)
  --rauschen P         reading noise in percentage points (default 1, only with --lecksuche)
                       (at least one output: --aus, --werte, --bericht or
                       --karte)
  --version            the program&apos;s version
  --hilfe, --help      this help
Exit status: 0 success, 1 file not readable or not written, 2 wrong usage,
  3 solving at once found no exact result (nothing written),
  4 leak search without a map: no leak position explains the readings (nothing written)
</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>bei %1 fehlt der Wert</source>
        <translation>%1 lacks its value</translation>
    </message>
    <message>
        <source>ungültiges Messrauschen %1 (Prozentpunkte, ab 0)</source>
        <translation>invalid reading noise %1 (percentage points, from 0)</translation>
    </message>
    <message>
        <source>ungültige Punktzahl %1</source>
        <translation>invalid number of points %1</translation>
    </message>
    <message>
        <source>ungültige Iterationszahl %1</source>
        <translation>invalid number of iterations %1</translation>
    </message>
    <message>
        <source>ungültige Zeitgrenze %1 (Millisekunden, ab 1)</source>
        <translation>invalid time limit %1 (milliseconds, from 1)</translation>
    </message>
    <message>
        <source>ungültiger Isolinien-Abstand %1 (1, 2, 5, 10 oder 20)</source>
        <translation>invalid contour line spacing %1 (1, 2, 5, 10 or 20)</translation>
    </message>
    <message>
        <source>ungültige Bildgröße %1</source>
        <translation>invalid picture size %1</translation>
    </message>
    <message>
        <source>der Bericht muss auf .pdf enden: %1</source>
        <translation>the report must end in .pdf: %1</translation>
    </message>
    <message>
        <source>die Ausgabedatei muss auf .bmp, .jpg oder .jpeg enden: %1</source>
        <translation>the output file must end in .bmp, .jpg or .jpeg: %1</translation>
    </message>
    <message>
        <source>--karte braucht --lecksuche mit den Messungen</source>
        <translation>--karte needs --lecksuche with the readings</translation>
    </message>
    <message>
        <source>--rauschen gilt nur mit --lecksuche</source>
        <translation>--rauschen applies only with --lecksuche</translation>
    </message>
    <message>
        <source>--aus, --werte, --bericht oder --karte fehlt</source>
        <translation>--aus, --werte, --bericht or --karte is missing</translation>
    </message>
    <message>
        <source>--par und --szenario schließen einander aus: das Szenario hat seine eigenen Störungen</source>
        <translation>--par and --szenario exclude each other: the scenario has its own disturbances</translation>
    </message>
    <message>
        <source>Leck am wahrscheinlichsten bei %1 / %2 m (Punkt %3 / %4); 90 % der Wahrscheinlichkeit in %5 m²</source>
        <translation>Leak most likely at %1 / %2 m (point %3 / %4); 90 % of the probability in %5 m²</translation>
    </message>
    <message>
        <source>Einstellungsdatei %1 kann nicht gelesen werden</source>
        <translation>Settings file %1 cannot be read</translation>
    </message>
    <message>
        <source>Keine Leckkarte: kein möglicher Leckort erklärt die Messungen in %1 (Messungen und Dach prüfen, oder ein größeres --rauschen)</source>
        <translation>No leak map: no possible leak position explains the readings in %1 (check the readings and the roof, or use a larger --rauschen)</translation>
    </message>
    <message>
        <source>Keine Leckkarte: Messung %1 in %2 passt nicht zum Dach</source>
        <translation>No leak map: reading %1 in %2 does not fit the roof</translation>
    </message>
    <message>
        <source>Keine Leckkarte: auf diesem Dach ist keine Lecksuche möglich (zu wenige Rasterpunkte oder kein Punkt, an dem ein Leck sein kann)</source>
        <translation>No leak map: no leak search is possible on this roof (too few grid points, or no point where a leak can be)</translation>
    </message>
    <message>
        <source>Bilddaten nicht gespeichert: %1: %2</source>
        <translation>Picture not saved: %1: %2</translation>
    </message>
    <message>
        <source>Werte nicht gespeichert: %1: %2</source>
        <translation>Values not saved: %1: %2</translation>
    </message>
    <message>
        <source>Leckkarte nicht gespeichert: %1: %2</source>
        <translation>Leak map not saved: %1: %2</translation>
    </message>
    <message>
        <source>Bericht nicht gespeichert: %1: %2</source>
        <translation>Report not saved: %1: %2</translation>
    </message>
</context>
<context>
    <name>Leckkarte</name>
    <message>
        <source>1 Messung</source>
        <translation>1 reading</translation>
    </message>
    <message>
        <source>%1 Messungen</source>
        <translation>%1 readings</translation>
    </message>
    <message>
        <source> aus Datei</source>
        <translation> from file</translation>
    </message>
    <message>
        <source> der Übung</source>
        <translation> of the exercise</translation>
    </message>
    <message>
        <source>Leckkarte: 90 % der Wahrscheinlichkeit auf %1 m²  (%2)</source>
        <translation>Leak map: 90 % of the probability on %1 m²  (%2)</translation>
    </message>
    <message>
        <source>Leckkarte abgebrochen</source>
        <translation>Leak map cancelled</translation>
    </message>
    <message>
        <source>Leckkarte: keine Lage des Lecks erklärt diese Messungen</source>
        <translation>Leak map: no position of the leak explains these readings</translation>
    </message>
    <message>
        <source>Leckkarte: Messung %1 liegt nicht auf dem Dach</source>
        <translation>Leak map: reading %1 is not on the roof</translation>
    </message>
    <message>
        <source>Leckkarte: auf diesem Dach kann kein Leck liegen</source>
        <translation>Leak map: no leak can lie on this roof</translation>
    </message>
    <message>
        <source>Nächste Messung: R-Sonde %1 m / %2 m, G-Sonde %3 m / %4 m</source>
        <translation>Next reading: R probe %1 m / %2 m, G probe %3 m / %4 m</translation>
    </message>
    <message>
        <source>Nächste Messung: abgebrochen</source>
        <translation>Next reading: cancelled</translation>
    </message>
    <message>
        <source>Nächste Messung: keine Lage des Lecks erklärt diese Messungen</source>
        <translation>Next reading: no position of the leak explains these readings</translation>
    </message>
    <message>
        <source>Leckkarte</source>
        <translation>Leak map</translation>
    </message>
    <message>
        <source>Nächste Messung vorschlagen</source>
        <translation>Suggest the next reading</translation>
    </message>
    <message>
        <source>Messungen öffnen …</source>
        <translation>Open readings …</translation>
    </message>
    <message>
        <source>Messungen öffnen</source>
        <translation>Open readings</translation>
    </message>
    <message>
        <source>Messungen (*.csv);;Alle Dateien (*)</source>
        <translation>Readings (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Leckkarte … %1 %  (Esc bricht ab)</source>
        <translation>Leak map … %1 %  (Esc cancels)</translation>
    </message>
    <message>
        <source>Nächste Messung … %1 %  (Esc bricht ab)</source>
        <translation>Next reading … %1 %  (Esc cancels)</translation>
    </message>
    <message>
        <source>Messungen aus dem Messprotokoll.</source>
        <translation>Readings from the probe log.</translation>
    </message>
    <message>
        <source>Messungen aus der Datei %1.</source>
        <translation>Readings from the file %1.</translation>
    </message>
    <message>
        <source>Messungen der Übung.</source>
        <translation>Readings of the exercise.</translation>
    </message>
    <message>
        <source>Nächste Messung: kein Vorschlag (eine Messung liegt nicht auf dem Dach, oder auf diesem Dach kann kein Leck liegen)</source>
        <translation>Next reading: no suggestion (a reading is not on the roof, or no leak can lie on this roof)</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Datei %1, Zeile %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>Maximalzahl Störungen erreicht</source>
        <translation>Largest number of disturbances reached</translation>
    </message>
    <message>
        <source> Achtung  </source>
        <translation> Attention  </translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>File %1 cannot be opened</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht erstellt werden</source>
        <translation>File %1 cannot be created</translation>
    </message>
    <message>
        <source>Die Datei enthält %1 Störungen. Geladen wurden die ersten %2, die übrigen %3 wurden ausgelassen.</source>
        <translation>The file holds %1 disturbances. The first %2 were loaded, the other %3 were left out.</translation>
    </message>
    <message>
        <source>Datei %1 ist zu groß für ein Szenario</source>
        <translation>File %1 is too large for a scenario</translation>
    </message>
    <message>
        <source>weder ein Abschnitt noch eine Zeile Schlüssel=Wert</source>
        <translation>neither a section nor a line key=value</translation>
    </message>
    <message>
        <source>%1=%2 ist keine ganze Zahl</source>
        <translation>%1=%2 is not a whole number</translation>
    </message>
    <message>
        <source>in [%1] fehlt %2</source>
        <translation>[%1] lacks %2</translation>
    </message>
    <message>
        <source>Art=%1 liegt nicht zwischen 0 und 4</source>
        <translation>Art=%1 is not between 0 and 4</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht erstellt werden: ein Wert ist keine endliche Zahl</source>
        <translation>File %1 cannot be created: a value is not a finite number</translation>
    </message>
    <message>
        <source>Ziel ist ein Ordner: %1</source>
        <translation>The target is a folder: %1</translation>
    </message>
    <message>
        <source>Schreibgeschützt: %1</source>
        <translation>Read-only: %1</translation>
    </message>
    <message>
        <source>Ordner fehlt: %1</source>
        <translation>Folder missing: %1</translation>
    </message>
    <message>
        <source>Ordner schreibgeschützt: %1</source>
        <translation>Folder read-only: %1</translation>
    </message>
    <message>
        <source>Kann nicht anlegen: %1</source>
        <translation>Cannot create: %1</translation>
    </message>
    <message>
        <source>Schreiben fehlgeschlagen: %1</source>
        <translation>Writing failed: %1</translation>
    </message>
    <message>
        <source>Nicht lesbar: %1</source>
        <translation>Not readable: %1</translation>
    </message>
    <message>
        <source>Keine Datei: %1</source>
        <translation>Not a file: %1</translation>
    </message>
    <message>
        <source>Lesefehler: %1</source>
        <translation>Read error: %1</translation>
    </message>
    <message>
        <source>Ungültiger Eintrag: [%1] %2</source>
        <translation>Invalid entry: [%1] %2</translation>
    </message>
    <message>
        <source>Ungültiger Eintrag in [%1]</source>
        <translation>Invalid entry in [%1]</translation>
    </message>
    <message>
        <source>Das Bild ist leer.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Die Bildzeilen überlappen sich.</source>
        <translation>The picture&apos;s rows overlap.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig.</source>
        <translation>The picture data are incomplete.</translation>
    </message>
    <message>
        <source>Das Bild ist für eine Bitmap-Datei zu groß.</source>
        <translation>The picture is too large for a bitmap file.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für die Bitmap-Datei.</source>
        <translation>Not enough memory for the bitmap file.</translation>
    </message>
    <message>
        <source>JPEG-Fehler: %1</source>
        <translation>JPEG error: %1</translation>
    </message>
    <message>
        <source>PDF nicht erstellt: %1</source>
        <translation>PDF not created: %1</translation>
    </message>
    <message>
        <source>%1=%2 ist keine Zahl mit Dezimalpunkt (z. B. 12.5)</source>
        <translation>%1=%2 is not a number with a decimal point (e.g. 12.5)</translation>
    </message>
</context>
<context>
    <name>Messungen</name>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: %4</source>
        <translation>%1, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht lesen.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die erste Zeile muss &quot;%1&quot; lauten.</source>
        <translation>The first line must be &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Fünf Werte erwartet, %1 gefunden.</source>
        <translation>Five values expected, %1 found.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Zahl.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Die Stufe %1 liegt nicht zwischen -8 und 8.</source>
        <translation>The step %1 is not between -8 and 8.</translation>
    </message>
    <message>
        <source>Die Sonde bei %1 m liegt außerhalb des Dachs.</source>
        <translation>The probe at %1 m lies outside the roof.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine Messung.</source>
        <translation>The file %1 holds no reading.</translation>
    </message>
    <message>
        <source>%1, Zeile %2</source>
        <translation>%1, line %2</translation>
    </message>
</context>
<context>
    <name>Punktart</name>
    <message>
        <source> KonstantWert</source>
        <translation> fixed value</translation>
    </message>
    <message>
        <source> AbflussPunkt</source>
        <translation> drain point</translation>
    </message>
    <message>
        <source>Innen-Rand</source>
        <translation>inner edge</translation>
    </message>
    <message>
        <source>Fliessend</source>
        <translation>flowing</translation>
    </message>
</context>
<context>
    <name>Sitzung</name>
    <message>
        <source>Nicht während einer Berechnung.</source>
        <translation>Not during a calculation.</translation>
    </message>
    <message>
        <source>Nicht im Bearbeitungsmodus.</source>
        <translation>Not in the edit mode.</translation>
    </message>
    <message>
        <source>Nicht, solange „Sofort lösen“ rechnet.</source>
        <translation>Not while “Solve at once” is computing.</translation>
    </message>
    <message>
        <source>Nicht während einer Übung.</source>
        <translation>Not during an exercise.</translation>
    </message>
    <message>
        <source>Keine Übung läuft.</source>
        <translation>No exercise is running.</translation>
    </message>
    <message>
        <source>„%1“ wurde nicht geöffnet.</source>
        <translation>“%1” was not opened.</translation>
    </message>
    <message>
        <source> Beenden Sie die Übung (Esc) und öffnen Sie die Datei dann.</source>
        <translation> End the exercise (Esc), then open the file.</translation>
    </message>
</context>
<context>
    <name>Sonde</name>
    <message>
        <source>R-Sonde (%1/%2) = %3</source>
        <translation>R probe (%1/%2) = %3</translation>
    </message>
    <message>
        <source>G-Sonde (%1/%2) = %3</source>
        <translation>G probe (%1/%2) = %3</translation>
    </message>
    <message>
        <source>%1 / %2 m   Wert = %3 %4</source>
        <translation>%1 / %2 m   value = %3 %4</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 Iterationen  (%2 sec  Diff = %3)</source>
        <translation>%1 iterations  (%2 sec  Diff = %3)</translation>
    </message>
    <message>
        <source>%1 Iterationen  (%2)</source>
        <translation>%1 iterations  (%2)</translation>
    </message>
    <message>
        <source>Sofort lösen abgebrochen, Feld unverändert</source>
        <translation>Solve at once cancelled, field unchanged</translation>
    </message>
    <message>
        <source>Sofort lösen ohne exaktes Ergebnis, Feld unverändert</source>
        <translation>Solve at once found no exact result, field unchanged</translation>
    </message>
    <message>
        <source>Sofort gelöst (%1 ms, exakt)</source>
        <translation>Solved at once (%1 ms, exact)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Vers. </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>                Speicherung der Hilfe als DACHVIS.RTF  Datei.                 <byte value="xd"/>
 Diese Datei kann mit Textverarbeitung z.B. Word(RTF-File) bearbeitet werden <byte value="xd"/>
    ( Absatz-Formatierung, Fett-Druck, Kursiv-Druck Farb-Markierung  etc. )  <byte value="xd"/>
     Ist diese Datei im lokalen Pfad vorhanden, wird ihr Inhalt angezeigt    </source>
        <translation>Saves the help as the file DACHVIS_EN.RTF.
A word processor can edit the file as rich text (RTF)
(paragraphs, bold, italics, colours and so on).
When the file lies in the current folder, the help shows its content.</translation>
    </message>
</context>
<context>
    <name>Uebung</name>
    <message>
        <source>%1 R</source>
        <translation>%1 R</translation>
    </message>
    <message>
        <source>%1 G</source>
        <translation>%1 G</translation>
    </message>
    <message>
        <source>Lecksuche üben</source>
        <translation>Practise the leak search</translation>
    </message>
    <message>
        <source>Art der Übung</source>
        <translation>Kind of exercise</translation>
    </message>
    <message>
        <source>Das aktuelle Dach ohne Störungen</source>
        <translation>The current roof without disturbances</translation>
    </message>
    <message>
        <source>Die eingezeichneten Störungen bleiben als Hindernisse sichtbar</source>
        <translation>The disturbances drawn stay visible as obstacles</translation>
    </message>
    <message>
        <source>Es sind keine Störungen eingezeichnet</source>
        <translation>No disturbances are drawn</translation>
    </message>
    <message>
        <source>Zwei versteckte Lecks im Dach ohne Störungen</source>
        <translation>Two hidden leaks in the roof without disturbances</translation>
    </message>
    <message>
        <source>Übungsnummer:</source>
        <translation>Exercise number:</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>aus Szenario …</source>
        <translation>from scenario …</translation>
    </message>
    <message>
        <source>Links: R-Sonde · rechts: G-Sonde · Mitte oder Strg + links: Tipp</source>
        <translation>Left: R probe · right: G probe · middle or Ctrl + left: guess</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>R-Sonde m</source>
        <translation>R probe m</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G-Sonde m</source>
        <translation>G probe m</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Balken</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Ergebnisse dieser Sitzung</source>
        <translation>Results of this session</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>90 %-Fläche</source>
        <translation>90 % area</translation>
    </message>
    <message>
        <source>Leck drin</source>
        <translation>Leak inside</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Feld, Leck und Abstand zeigen (Eingabetaste)</source>
        <translation>Show the field, the leak and the distance (Enter)</translation>
    </message>
    <message>
        <source>Übung beenden</source>
        <translation>End exercise</translation>
    </message>
    <message>
        <source>Zurück zum Dach von vorher (Esc)</source>
        <translation>Back to the roof of before (Esc)</translation>
    </message>
    <message>
        <source>Neue Übung …</source>
        <translation>New exercise …</translation>
    </message>
    <message>
        <source>Ergebnisse speichern …</source>
        <translation>Save results …</translation>
    </message>
    <message>
        <source>Übung aus Szenario %1</source>
        <translation>Exercise from scenario %1</translation>
    </message>
    <message>
        <source>Übung %1 – %2</source>
        <translation>Exercise %1 – %2</translation>
    </message>
    <message>
        <source>Aufgelöst: %1</source>
        <translation>Revealed: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>1 Messung</source>
        <translation>1 reading</translation>
    </message>
    <message>
        <source>%1 Messungen</source>
        <translation>%1 readings</translation>
    </message>
    <message>
        <source>Tipp gesetzt</source>
        <translation>guess placed</translation>
    </message>
    <message>
        <source>noch kein Tipp</source>
        <translation>no guess yet</translation>
    </message>
    <message>
        <source>Keine Übung</source>
        <translation>No exercise</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Das Feld dieses Dachs ließ sich nicht exakt lösen; die Übung beginnt nicht.</source>
        <translation>The field of this roof could not be solved exactly; the exercise does not start.</translation>
    </message>
    <message>
        <source>Sie haben noch keinen Tipp gesetzt (mittlere Maustaste oder Strg + linke Maustaste). Trotzdem auflösen?</source>
        <translation>You have not placed a guess yet (middle mouse button or Ctrl + left mouse button). Reveal anyway?</translation>
    </message>
    <message>
        <source>Weiter suchen</source>
        <translation>Keep searching</translation>
    </message>
    <message>
        <source>Lecksuche üben …</source>
        <translation>Practise the leak search …</translation>
    </message>
    <message>
        <source>Eine Übung beginnt erst, wenn keine Berechnung läuft und der Bearbeitungsmodus für Störungen ausgeschaltet ist.</source>
        <translation>An exercise starts only when no calculation runs and the edit mode for disturbances is off.</translation>
    </message>
    <message>
        <source>Übung: das Feld ist verborgen</source>
        <translation>Exercise: the field is hidden</translation>
    </message>
    <message>
        <source>Auf diesem Dach ist kein Platz für ein Leck: das Raster braucht mindestens 5 Punkte in jeder Richtung und freie Fläche.</source>
        <translation>There is no room for a leak on this roof: the grid needs at least 5 points in each direction and free area.</translation>
    </message>
    <message>
        <source>Die Szenario-Datei nennt kein Leck (A-Punkt), das sich verstecken ließe.</source>
        <translation>The scenario file names no leak (drain point) that could be hidden.</translation>
    </message>
    <message>
        <source>Das Leck der Szenario-Datei „%1“ liegt unter einer Störung: sie würde über das Leck gelegt, und keine Messung könnte es finden.</source>
        <translation>The leak of the scenario file “%1” lies under a disturbance: it would cover the leak, and no reading could find it.</translation>
    </message>
    <message>
        <source>Das Leck der Szenario-Datei „%1“ liegt nicht im Inneren ihres Dachs.</source>
        <translation>The leak of the scenario file “%1” does not lie inside its roof.</translation>
    </message>
    <message>
        <source>Szenario für die Übung</source>
        <translation>Scenario for the exercise</translation>
    </message>
    <message>
        <source>Szenario-Dateien (*.dach)</source>
        <translation>Scenario files (*.dach)</translation>
    </message>
    <message>
        <source>Ergebnisse speichern</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Die Ergebnisse wurden nicht gespeichert: %1</source>
        <translation>The results were not saved: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;So lesen Sie den Balken.&lt;/b&gt; Die linke Maustaste setzt die R-Sonde, die rechte die G-Sonde. Der Balken zwischen den beiden Sonden-Anzeigen oben vergleicht ihre Messwerte und zeigt zur Sonde mit dem &lt;i&gt;kleineren&lt;/i&gt; Widerstand: rote Kästchen links – die R-Sonde misst weniger; grüne Kästchen rechts – die G-Sonde misst weniger; nur das gelbe Kästchen in der Mitte – beide messen fast gleich (weniger als 3 % Unterschied). Je mehr Kästchen leuchten, desto größer der Unterschied.&lt;/p&gt;&lt;p&gt;Der Messstrom fließt durch das Leck ab: je näher eine Sonde dem Leck steht, desto kleiner ist ihr Widerstand. Rücken Sie also immer in Richtung der Sonde mit dem kleineren Wert vor – dort liegt das Leck.&lt;/p&gt;&lt;p&gt;Jede Messung (beide Sonden neu gesetzt) erscheint als Pfeil zur kleineren Messung. Die mittlere Maustaste (oder Strg + linke Maustaste) setzt Ihren Tipp, „Auflösen“ (Eingabetaste) zeigt das Feld, das Leck und den Abstand.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;How to read the bar.&lt;/b&gt; The left mouse button places the R probe, the right one the G probe. The bar between the two probe read-outs at the top compares their readings and points to the probe with the &lt;i&gt;smaller&lt;/i&gt; resistance: red boxes on the left – the R probe reads less; green boxes on the right – the G probe reads less; only the yellow box in the middle – both read almost the same (less than 3 % apart). The more boxes light up, the larger the difference.&lt;/p&gt;&lt;p&gt;The measuring current drains away through the leak: the nearer a probe stands to the leak, the smaller its resistance. So always move on towards the probe with the smaller value – that is where the leak lies.&lt;/p&gt;&lt;p&gt;Each reading (both probes placed anew) appears as an arrow towards the smaller reading. The middle mouse button (or Ctrl + left button) places your guess; “Reveal” (Enter) shows the field, the leak and the distance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dieselbe Nummer ergibt auf demselben Dach dasselbe Leck – so üben alle an derselben Aufgabe.</source>
        <translation>The same number gives the same leak on the same roof – so everyone practises on the same task.</translation>
    </message>
    <message>
        <source>Dach, Störungen und Leck aus einer Szenario-Datei – das Leck bleibt verborgen</source>
        <translation>Roof, disturbances and leak from a scenario file – the leak stays hidden</translation>
    </message>
    <message>
        <source>Übungsergebnisse.csv</source>
        <translation>exercise-results.csv</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Zeit s</source>
        <translation>Time s</translation>
    </message>
    <message>
        <source>Abstand m</source>
        <translation>Distance m</translation>
    </message>
    <message>
        <source>Tipp x m</source>
        <translation>Guess x m</translation>
    </message>
    <message>
        <source>Tipp y m</source>
        <translation>Guess y m</translation>
    </message>
    <message>
        <source>Leck 1 x m</source>
        <translation>Leak 1 x m</translation>
    </message>
    <message>
        <source>Leck 1 y m</source>
        <translation>Leak 1 y m</translation>
    </message>
    <message>
        <source>Leck 2 x m</source>
        <translation>Leak 2 x m</translation>
    </message>
    <message>
        <source>Leck 2 y m</source>
        <translation>Leak 2 y m</translation>
    </message>
    <message>
        <source>90%-Fläche m²</source>
        <translation>90 % area m²</translation>
    </message>
    <message>
        <source>Übungen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>mit Störungen</source>
        <translation>with disturbances</translation>
    </message>
    <message>
        <source>zwei Lecks</source>
        <translation>two leaks</translation>
    </message>
    <message>
        <source>aus Szenario</source>
        <translation>from scenario</translation>
    </message>
    <message>
        <source>Abstand %1 m</source>
        <translation>distance %1 m</translation>
    </message>
    <message>
        <source>kein Tipp</source>
        <translation>no guess</translation>
    </message>
    <message>
        <source>%1 Messung</source>
        <translation>%1 reading</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 s</source>
        <translation>%1 · %2 · %3 s</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Dachvis-Entwicklung</source>
        <translation>Dachvis development</translation>
    </message>
    <message>
        <source>Dachvis – Widerstandsverlauf auf Flachdächern</source>
        <translation>Dachvis – resistance across flat roofs</translation>
    </message>
    <message>
        <source>© %1 Dachvis-Entwicklung</source>
        <translation>© %1 Dachvis development</translation>
    </message>
    <message>
        <source>Lecksuche mit elektrischem Strom</source>
        <translation>Leak search with electric current</translation>
    </message>
</context>
<context>
    <name>dachvis::AnzeigeUeberlagerung</name>
    <message>
        <source>Isolinien</source>
        <translation>Contour lines</translation>
    </message>
    <message>
        <source>Isolinien-Abstand</source>
        <translation>Contour line spacing</translation>
    </message>
    <message>
        <source>Stromrichtung</source>
        <translation>Current direction</translation>
    </message>
    <message>
        <source>Farbskala</source>
        <translation>Colour scale</translation>
    </message>
    <message>
        <source>Messprotokoll …</source>
        <translation>Probe log …</translation>
    </message>
</context>
<context>
    <name>dachvis::BerechnungExtras</name>
    <message>
        <source>Sofort lösen</source>
        <translation>Solve at once</translation>
    </message>
    <message>
        <source>Werte exportieren …</source>
        <translation>Export values …</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Sofort lösen … %1 %  (Esc bricht ab)</source>
        <translation>Solving at once … %1 %  (Esc cancels)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Werte nicht gespeichert</source>
        <translation>Values not saved</translation>
    </message>
</context>
<context>
    <name>dachvis::ExtrasMenu</name>
    <message>
        <source>Weitere Funktionen</source>
        <translation>More functions</translation>
    </message>
</context>
<context>
    <name>dachvis::SprachWahl</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start von Dachvis.</source>
        <translation>The language changes the next time Dachvis starts.</translation>
    </message>
</context>
<context>
    <name>dachvis::SzenarioSteuerung</name>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Szenario öffnen …</source>
        <translation>Open scenario …</translation>
    </message>
    <message>
        <source>Szenario speichern …</source>
        <translation>Save scenario …</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Szenario-Dateien (*.dach)</source>
        <translation>Scenario files (*.dach)</translation>
    </message>
</context>
<context>
    <name>dachvis::THelpForm</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Die Hilfe wurde nicht gespeichert.
</source>
        <translation>The help was not saved.
</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei &quot;%1&quot;</source>
        <translation>Error reading the file &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>dachvis::TMainForm</name>
    <message>
        <source>Visualisierung  Widerstandverlauf</source>
        <translation>Visualisation  resistance profile</translation>
    </message>
    <message>
        <source>Koordinaten des Cursors (  in m )  und Wert dieses Rasterpunkts     sowie   bei Berechnungen die Summe  aller Abweichungen von der vorherigen Iteration</source>
        <translation>Coordinates of the cursor (in m) and the value of this grid point, and during a calculation the sum of all deviations from the previous iteration</translation>
    </message>
    <message>
        <source>Bild als Bitmap speichern</source>
        <translation>Save the picture as a bitmap</translation>
    </message>
    <message>
        <source>Störungen  in Dachfläche einfügen resp. bearbeiten  ( muß anschliessend wieder inaktiviert werden) </source>
        <translation>Insert or edit disturbances in the roof area (switch it off again afterwards)</translation>
    </message>
    <message>
        <source>Rechteck oder Kreis mit konstanten Widerstand ( Fenster oder ähnliches )  in Dachfläche einfügen </source>
        <translation>Insert a rectangle or circle of constant resistance (a skylight or the like) into the roof area</translation>
    </message>
    <message>
        <source>Rechteck oder Kreis mit unendlichen Widerstand  gegen Umgebung ( Plattenbelag oder ähnliches )  in Dachfläche einfügen </source>
        <translation>Insert a rectangle or circle with infinite resistance to its surroundings (paving or the like) into the roof area</translation>
    </message>
    <message>
        <source>L-Punkt</source>
        <translation>L point</translation>
    </message>
    <message>
        <source>Punkt mit linker Maus-Taste auswählen</source>
        <translation>Select the point with the left mouse button</translation>
    </message>
    <message>
        <source>Störungen laden</source>
        <translation>Load disturbances</translation>
    </message>
    <message>
        <source>Störungen speichern</source>
        <translation>Save disturbances</translation>
    </message>
    <message>
        <source>selektierte Störung löschen</source>
        <translation>Delete the selected disturbance</translation>
    </message>
    <message>
        <source>R-Punkt</source>
        <translation>R point</translation>
    </message>
    <message>
        <source>Punkt mit rechter Maus-Taste auswählen</source>
        <translation>Select the point with the right mouse button</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>  About  </source>
        <translation>  About  </translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>A-Punkt</source>
        <translation>Drain</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Pkte</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>Anzahl Raster Punkte horizontal</source>
        <translation>Number of grid points across</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Anzahl Raster Punkte vertikal</source>
        <translation>Number of grid points down</translation>
    </message>
    <message>
        <source>Max. Iter.</source>
        <translation>Max. iter.</translation>
    </message>
    <message>
        <source>Maximalzahl von Iterationen ( AnzHor*AnzVer Berechnungen)</source>
        <translation>Largest number of iterations (each one calculation per grid point)</translation>
    </message>
    <message>
        <source>Aktualisierung nach n Berechnungen  ( Iterationen) </source>
        <translation>Refresh the picture after n calculations (iterations)</translation>
    </message>
    <message>
        <source>Abbr. Wert</source>
        <translation>Stop at</translation>
    </message>
    <message>
        <source>Wenn die Summe aller Abweichungen einer Iteration diesen Wert unterschreitet wird die Berechnung abgebrochen</source>
        <translation>The calculation stops when the sum of all deviations of an iteration falls below this value</translation>
    </message>
    <message>
        <source>Auswahl der Berchnungpunkte zufällig</source>
        <translation>Choose the calculation points at random</translation>
    </message>
    <message>
        <source>F.Schema</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Raster  ( 1m) </source>
        <translation>Grid (1 m)</translation>
    </message>
    <message>
        <source>Bitmap Dateien (*.bmp)</source>
        <translation>Bitmap files (*.bmp)</translation>
    </message>
    <message>
        <source>Jpeg   Dateien (*.jpg)</source>
        <translation>JPEG files (*.jpg)</translation>
    </message>
    <message>
        <source>Störflächen Dateien (*.par)</source>
        <translation>Disturbance files (*.par)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Bilddaten nicht gespeichert</source>
        <translation>Picture not saved</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Bericht speichern …</source>
        <translation>Save report …</translation>
    </message>
    <message>
        <source>Bericht nicht gespeichert

</source>
        <translation>Report not saved

</translation>
    </message>
</context>
<context>
    <name>dachvis::TMessProtokollForm</name>
    <message>
        <source>Messprotokoll</source>
        <translation>Probe log</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sonde</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Wert (%)</source>
        <translation>Value (%)</translation>
    </message>
    <message>
        <source>Differenz (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source> (Ecke)</source>
        <translation> (corner)</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Messprotokoll nicht gespeichert</source>
        <translation>Probe log not saved</translation>
    </message>
</context>
<context>
    <name>dachvis::TShowParam</name>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Widerstand</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
