<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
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
</context>
</TS>
