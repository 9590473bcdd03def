<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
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
        <source>%1=%2 ist keine Zahl</source>
        <translation>%1=%2 is not a number</translation>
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
        <translation>The picture's rows overlap.</translation>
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
        <source>Fehler beim Lesen der Datei "Dachvis.RTF"</source>
        <translation>Error reading the file "Dachvis.RTF"</translation>
    </message>
    <message>
        <source>Die Hilfe wurde nicht gespeichert.
</source>
        <translation>The help was not saved.
</translation>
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
