/*
 * Builds the German help as formatted text and picks between it and the English one. A call to
 * EingebauterHilfetext runs just one of the two language functions, which feeds its paragraphs
 * through the Hilfetext builder and hands back the finished TFormatText by value. The wording, the
 * bold names and the paragraph breaks are all fixed in the source as literals paired with a
 * format, so a change to the help is an edit here and in the matching section of the English text.
 * Nothing is kept between calls: each one assembles a fresh text that belongs to the caller.
 */
#include "app/hilfe_text.h"

#include "app/hilfe_text_bausteine.h"

namespace dachvis {

namespace hilfe {

// Each brace pair inside Absatz is one Stueck, a run of text with its format, and a paragraph
// changes format by starting a new run. Absatz passes the runs on as written, so the blanks
// between words at a seam belong in the literals: "drücken die Schaltfläche " ends with a blank
// before the bold name, while ". Das Ergebnis" begins without one. The same holds for adjacent
// literals, which the compiler joins with nothing in between. Figures such as the 100 undo steps,
// the five recent scenarios or the 90 % area are plain words; nothing here follows the program if
// they change.
TFormatText DeutscherHilfetext()
{
    // The builder is a temporary that lives until the semicolon. Absatz and Abschnitt return a
    // reference to it, so paragraphs are stored in the order of the calls, and Fertig has to come
    // last because it moves the collected text out. Keeping that reference beyond the statement
    // would leave it dangling. Abschnitt adds two paragraphs, a blank one and the heading: after
    // the title (1), the first section gives the blank line (2), its heading (3) and its body (4).
    // Body text takes the default Blocksatz; the title asks for Zentriert and the shortcut list
    // for Links. The closing quotes in „Sofort gelöst“ are typographic; a plain one would end the
    // literal.
    return Hilfetext {}
        .Absatz({ { "Messungen mit dem Leckortungsgerät\n"
                    "Visualisierung des Widerstandsverlaufs",
                    Titel() } },
            TAusrichtung::Zentriert)

        .Abschnitt("Wozu dient das Programm?")
        .Absatz({ { "Bei der Lecksuche auf Flachdächern mit elektrischem Strom wird der "
                    "Widerstand zwischen einer Messstelle und dem Leck gemessen. Im Idealfall "
                    "hängt dieser Widerstand nur vom Abstand der Messstelle zum Leck ab. "
                    "Vergleicht man die Widerstände an zwei Messpunkten, weiß man, "
                    "welcher Punkt näher am Leck liegt – und kommt so Schritt "
                    "für Schritt zum Leck. Dieses Programm zeigt, wie sich der Widerstand "
                    "über das Dach verteilt.",
            Normal() } })

        .Abschnitt("Was wird dargestellt?")
        .Absatz({ { "Das Bild zeigt Widerstandswerte von 0 bis 100 % auf einem Raster, das für "
                    "die Dachfläche steht. Im Idealfall ist das Dach ein Rechteck mit einem "
                    "einzigen Leck, dem Abflusspunkt (",
                      Normal() },
            { "AbflussPunkt", Betont() },
            { "). Wirkliche Dächer haben aber Winkel und Störungen, zum Beispiel "
              "Dachfenster, Begrünung oder elektrische Leiter.",
                Normal() } })
        .Absatz({ { "Das Programm berücksichtigt die Randparameter (den Widerstand zu den "
                    "Gebäudewänden hin), Abschottungen, Dachausschnitte und "
                    "Störungen. Es berechnet ihren Einfluss bezogen auf den Abflusspunkt "
                    "und stellt ihn in Farben dar.",
            Normal() } })

        .Abschnitt("Störungen eingeben")
        .Absatz({ { "Mit der zweiten Schaltfläche von links in der Werkzeugleiste "
                    "schalten Sie in den Bearbeitungsmodus. Dort legen Sie Bereiche mit "
                    "gleichbleibendem Widerstand an, zum Beispiel Lichtkuppeln mit R = 100, oder "
                    "Bereiche, deren Widerstand vom Abstand zum Abflusspunkt abhängt. "
                    "Danach können Sie jeden Bereich verschieben, in seiner Form "
                    "ändern und ihm einen eigenen Widerstand geben.",
            Normal() } })
        .Absatz({ { "Wichtig: ", Hinweis() },
            { "Verlassen Sie den Bearbeitungsmodus vor dem Berechnen wieder, indem Sie dieselbe "
              "Schaltfläche noch einmal anklicken.",
                Normal() } })

        .Abschnitt("Berechnen")
        .Absatz({ { "Die Berechnung läuft schrittweise (iterativ). Wenn Sie die "
                    "örtlichen Gegebenheiten eingegeben haben, kehren Sie ins Hauptfenster "
                    "zurück und drücken die Schaltfläche ",
                      Normal() },
            { "Neuberechnung", Betont() },
            { ". Das Ergebnis wird Schritt für Schritt genauer. Wie viele Schritte "
              "höchstens gerechnet werden, wie oft das Bild dabei erneuert wird und wann "
              "die Rechnung als fertig gilt, können Sie in den Einstellungen ändern.",
                Normal() } })

        .Abschnitt("Sonden")
        .Absatz({ { "Mit der linken und der rechten Maustaste simulieren Sie im Bild die beiden "
                    "Sonden des Leckortungsgeräts. Angezeigt werden die Position in Metern, "
                    "der absolute Widerstand (0 bis 100 %) und in einer Balkenanzeige der "
                    "Unterschied zur anderen Sonde.",
            Normal() } })
        .Absatz({ { "Die Sonde der linken Maustaste (", Normal() }, { "R-Sonde", Betont() },
            { ") ist mit einem aufrechten Kreuz markiert, die der rechten Maustaste (", Normal() },
            { "G-Sonde", Betont() },
            { ") mit einem schrägen Kreuz. Die Sonde, deren Widerstand zum Abflusspunkt "
              "kleiner ist, bekommt zusätzlich eine Markierung in ihrer Mitte.",
                Normal() } })

        .Abschnitt("Das Menü Extras")
        .Absatz({ { "Was über die Schaltflächen des alten Programms hinausgeht, finden Sie unter "
                    "der Schaltfläche ",
                      Normal() },
            { "Extras", Betont() },
            { " in der Werkzeugleiste, links neben der Hilfe-Schaltfläche. Das Menü ist in "
              "Gruppen geteilt: Rückgängig und Wiederherstellen, Szenarien, Sofort lösen und "
              "Werte exportieren, die Anzeige (Isolinien, Stromrichtung, Farbskala, "
              "Messprotokoll, Leckkarte, Nächste Messung vorschlagen, Messungen öffnen …), die "
              "Übung, der Bericht und die Sprache. Was gerade nicht geht, zum Beispiel während "
              "einer Neuberechnung, bleibt ohne Wirkung.",
                Normal() } })
        .Absatz({ { "Diese Einträge erreichen Sie auch bei geschlossenem Menü mit der Tastatur:",
            Normal() } })
        .Absatz({ { "Strg+Z: ", Normal() }, { "Rückgängig", Betont() },
                    { "\nStrg+Y oder Strg+Umschalt+Z: ", Normal() },
                    { "Wiederherstellen", Betont() }, { "\nStrg+O: ", Normal() },
                    { "Szenario öffnen …", Betont() }, { "\nStrg+S: ", Normal() },
                    { "Szenario speichern …", Betont() }, { "\nF5: ", Normal() },
                    { "Sofort lösen", Betont() }, { "\nStrg+Umschalt+L: ", Normal() },
                    { "Lecksuche üben …", Betont() }, { "\nEingabetaste: ", Normal() },
                    { "Auflösen", Betont() }, { " (in der Übung)\nEsc: ", Normal() },
                    { "Übung beenden", Betont() }, { " (in der Übung)", Normal() } },
            TAusrichtung::Links)

        .Abschnitt("Isolinien, Stromrichtung, Farbskala")
        .Absatz(
            { { "Drei Schalter im Menü Extras legen Lesehilfen über das Bild. Ein Häkchen zeigt, "
                "was eingeschaltet ist; das Programm merkt es sich für den nächsten Start. "
                "Die Hilfen erscheinen auch im gespeicherten Bild und folgen dem Feld während "
                "der Berechnung.",
                Normal() } })
        .Absatz({ { "Isolinien", Betont() },
            { " verbinden Punkte gleichen Widerstands, wie Höhenlinien auf einer Landkarte. Wie "
              "viele Prozentpunkte zwischen zwei Linien liegen, wählen Sie unter ",
                Normal() },
            { "Isolinien-Abstand", Betont() },
            { ": 1, 2, 5, 10 oder 20 % (zu Beginn 10 %). An den längeren Linien steht ihr Wert.",
                Normal() } })
        .Absatz({ { "Stromrichtung", Betont() },
            { " zeichnet Pfeile, die zum kleineren Widerstand zeigen, also dorthin, wohin der "
              "Messstrom fließt: zum Leck. Je länger ein Pfeil, desto steiler fällt der "
              "Widerstand dort ab. Auf Rändern, Störungen und dem Abflusspunkt stehen keine "
              "Pfeile.",
                Normal() } })
        .Absatz({ { "Farbskala", Betont() },
            { " zeigt oben rechts im Bild, welche Farbe für welchen Widerstand in Prozent steht.",
                Normal() } })

        .Abschnitt("Messprotokoll")
        .Absatz({ { "Messprotokoll …", Betont() },
            { " öffnet ein Fenster, das jedes Setzen einer Sonde festhält: Uhrzeit, Sonde, Ort in "
              "Metern und Wert. Bildet die Sonde mit der anderen ein neues Paar, stehen dabei "
              "auch der Unterschied R − G und die Stufe, die der Balken zeigt. ",
                Normal() },
            { "Speichern …", Betont() },
            { " schreibt die Liste als CSV-Datei für eine Tabellenkalkulation, ", Normal() },
            { "Leeren", Betont() }, { " beginnt eine neue Liste.", Normal() } })

        .Abschnitt("Leckkarte")
        .Absatz({ { "Extras › Leckkarte", Betont() },
            { " zeigt aus den Messungen (jedes Sondenpaar mit seiner Balkenanzeige), wo das Leck "
              "liegen kann: je wahrscheinlicher, desto kräftiger die Färbung; umrandet ist der "
              "Bereich, der 90 % der Wahrscheinlichkeit enthält, ein Kreuz markiert den "
              "wahrscheinlichsten Punkt. Ändert sich das Dach (Raster, Ränder, Störungen, ein "
              "Szenario), wird die Karte neu berechnet. Esc bricht eine Berechnung ab.",
                Normal() } })
        .Absatz({ { "Nächste Messung vorschlagen", Betont() },
            { " sucht das Sondenpaar, dessen Messung den 90-%-Bereich voraussichtlich am "
              "stärksten verkleinert, markiert es im Bild (rot die R-Sonde, grün die G-Sonde) "
              "und nennt die Orte in der Statuszeile. Mit der nächsten Messung verschwindet die "
              "Markierung.",
                Normal() } })
        .Absatz({ { "Messungen öffnen …", Betont() },
            { " liest Messungen vom echten Dach aus einer CSV-Datei (Kopfzeile "
              "r_x_m,r_y_m,g_x_m,g_y_m,stufe; Orte in Metern, Stufe −8 bis 8). Die Karte nutzt "
              "dann diese Messungen statt der im Bild gesetzten, bis sie ausgeschaltet wird.",
                Normal() } })
        .Absatz({ { "In der Übung „Lecksuche üben“ bleibt die Karte verborgen, solange das Leck "
                    "gesucht wird. Nach dem Auflösen zeigt sie, was die eigenen Messungen über "
                    "das Leck verraten; die Ergebnisse nennen dann die Fläche des 90-%-Bereichs "
                    "und ob das Leck darin lag.",
            Normal() } })

        .Abschnitt("Sofort lösen")
        .Absatz({ { "Sofort lösen", Betont() },
            { " (F5) berechnet den eingeschwungenen Zustand des Feldes auf einmal und exakt, "
              "statt ihn Schritt für Schritt anzunähern. Ränder, Abflusspunkt und Störungen "
              "bleiben, wie sie sind. Das Ergebnis kommt nur dann ins Bild, wenn für jeden "
              "Rasterpunkt nachgewiesen ist, dass sein Wert exakt stimmt; die Statuszeile "
              "meldet dann zum Beispiel „Sofort gelöst (73 ms, exakt)“.",
                Normal() } })
        .Absatz({ { "Bei großen Rastern zeigt die Statuszeile den Fortschritt; Esc oder F5 bricht "
                    "ab. Nach einem Abbruch oder ohne Nachweis bleibt das Feld, wie es war, und "
                    "die Statuszeile sagt es: „Sofort lösen abgebrochen, Feld unverändert“ oder "
                    "„Sofort lösen ohne exaktes Ergebnis, Feld unverändert“. Im "
                    "Bearbeitungsmodus und während einer Neuberechnung ist Sofort lösen nicht "
                    "möglich.",
            Normal() } })
        .Absatz({ { "Gut zu wissen: ", Hinweis() },
            { "Eine Neuberechnung nach Sofort lösen verschiebt das Feld wieder ein wenig, denn "
              "jeder Rechenschritt teilt in ganzen Zahlen und schneidet den Rest ab; deshalb "
              "liegt der Ruhepunkt der schrittweisen Rechnung etwas unter dem exakten "
              "eingeschwungenen Zustand, und sie führt das Feld zu diesem Punkt hin. Das sofort "
              "gelöste Feld ist das exakte; was die Neuberechnung danach daraus macht, ist nur "
              "eine Näherung.",
                Normal() } })

        .Abschnitt("Werte exportieren")
        .Absatz({ { "Werte exportieren …", Betont() },
            { " schreibt das Feld, wie es gerade ist, als CSV-Tabelle, zum Beispiel für eine "
              "Tabellenkalkulation: eine Zeile je Rasterpunkt, die oberste Rasterzeile zuerst, "
              "mit Rasterposition, Ort in Metern, Art des Punkts, Rasterwert und Widerstand in "
              "Prozent (Kopfzeile x,y,x_m,y_m,art,rasterwert,prozent). Das Dezimalzeichen ist "
              "immer der Punkt.",
                Normal() } })

        .Abschnitt("Szenarien")
        .Absatz({ { "Ein Szenario hält ein ganzes Dach in einer Datei fest: die Werte der "
                    "Einstellungsspalte, das Farbschema und die Störungen mit ihrer Lage in "
                    "Metern. ",
                      Normal() },
            { "Szenario speichern …", Betont() },
            { " (Strg+S) schreibt es als .dach-Datei, ", Normal() },
            { "Szenario öffnen …", Betont() },
            { " (Strg+O) liest es wieder ein: Die Werte kommen in ihre Felder, als hätten Sie sie "
              "eingetippt, die Störungen an ihren Platz, und das Raster wird neu aufgebaut. Eine "
              "fehlerhafte Datei wird mit der Zeile des Fehlers abgelehnt; dann ändert sich "
              "nichts.",
                Normal() } })
        .Absatz({ { "Zuletzt geöffnet", Betont() },
            { " bietet die letzten fünf Szenarien an. Eine .dach- oder .par-Datei, die Sie aus "
              "dem Dateimanager auf das Fenster ziehen, wird ebenso geöffnet. Ist Dachvis "
              "installiert, öffnet ein Doppelklick auf eine .dach-Datei das Programm mit diesem "
              "Szenario.",
                Normal() } })

        .Abschnitt("Rückgängig und Wiederherstellen")
        .Absatz({ { "Rückgängig", Betont() },
            { " (Strg+Z) nimmt die letzte Änderung der Störungen zurück, ", Normal() },
            { "Wiederherstellen", Betont() },
            { " (Strg+Y oder Strg+Umschalt+Z) bringt sie wieder. Als Änderung zählen das "
              "Einfügen, Verschieben, Ändern der Größe und Löschen eines Bereichs, das OK im "
              "Dialog "
              "seiner Werte und das Laden einer .par-Datei oder eines Szenarios; das Menü nennt "
              "den Schritt, zum Beispiel „Rückgängig: Verschieben“. Bis zu 100 Schritte lassen "
              "sich zurücknehmen, solange das Programm läuft.",
                Normal() } })
        .Absatz({ { "Wichtig: ", Hinweis() },
            { "Rückgängig betrifft nur die Liste der Störungen, nie die Werte in der "
              "Einstellungsspalte.",
                Normal() } })

        .Abschnitt("Lecksuche üben")
        .Absatz({ { "Auf dem echten Dach sehen Sie das Feld nie, nur die beiden Messwerte und den "
                    "Balken. ",
                      Normal() },
            { "Lecksuche üben …", Betont() },
            { " (Strg+Umschalt+L) verbirgt Feld und Leck; Sie suchen das Leck allein mit den "
              "Sonden. Im Startdialog wählen Sie die Art der Übung: ",
                Normal() },
            { "einfach", Betont() }, { " (das aktuelle Dach ohne Störungen), ", Normal() },
            { "mit Störungen", Betont() },
            { " (die eingezeichneten Störungen bleiben als Umrisse sichtbar, wie Hindernisse auf "
              "dem Dach) oder ",
                Normal() },
            { "zwei Lecks", Betont() }, { ". Mit ", Normal() }, { "aus Szenario …", Betont() },
            { " kommen Dach, Störungen und Leck aus einer .dach-Datei.", Normal() } })
        .Absatz({ { "Der Dialog zeigt eine Übungsnummer. Tragen Sie dieselbe Nummer wieder ein, "
                    "um eine Übung zu wiederholen: Auf demselben Dach ergibt sie dasselbe Leck, "
                    "so arbeitet eine ganze Gruppe an derselben Aufgabe.",
            Normal() } })
        .Absatz({ { "Während der Übung zeigt das Bild das Dach in einer einzigen Farbe mit dem "
                    "Meterraster, die Einstellungsspalte ist gesperrt. Jede Messung (beide Sonden "
                    "neu gesetzt) erscheint als Pfeil zur kleineren Messung und im Fenster der "
                    "Übung. Mit der mittleren Maustaste (oder Strg + linke Maustaste) setzen Sie "
                    "Ihren Tipp, wo das Leck liegt.",
            Normal() } })
        .Absatz({ { "Auflösen", Betont() },
            { " (Eingabetaste) zeigt Feld, Leck, Ihren Tipp, den Abstand in Metern, die "
              "Messungen und die Zeit. ",
                Normal() },
            { "Ergebnisse speichern …", Betont() },
            { " schreibt die Versuche dieser Sitzung als CSV-Datei. ", Normal() },
            { "Übung beenden", Betont() },
            { " (Esc) stellt Dach, Feld und Sonden wieder her, wie sie vor der Übung waren.",
                Normal() } })

        .Abschnitt("Bericht")
        .Absatz({ { "Bericht speichern …", Betont() },
            { " schreibt einen Bericht zum Weitergeben als PDF-Datei (A4): Titel mit Datum und "
              "Uhrzeit, das Bild, wie es die Zeichenfläche zeigt, mit Farblegende, alle "
              "Einstellungen, den Schlusstext der letzten Berechnung, die Störungen in Metern und "
              "die beiden Sonden mit der Anzeige des Balkens. Dazu kommen das Messprotokoll, die "
              "Ergebnisse der Übungen und, wenn sie gezeigt wird, die Leckkarte. Der Text im PDF "
              "ist echter Text: Sie können darin suchen und daraus kopieren.",
                Normal() } })

        .Abschnitt("Sprache")
        .Absatz({ { "Unter ", Normal() }, { "Sprache", Betont() }, { " wählen Sie ", Normal() },
            { "Deutsch", Betont() }, { " oder ", Normal() }, { "English", Betont() },
            { ". Die Wahl gilt ab dem nächsten Start von Dachvis; das Programm merkt sie sich in "
              "der Datei Dachvis.ini. Solange Sie nichts wählen, spricht Dachvis die Sprache "
              "Ihres Desktops.",
                Normal() } })
        .Fertig();
}

} // namespace hilfe

// Calls without an argument get German, through the default in the header. The text is assembled
// again on every call and returned by value, so a caller that needs it repeatedly can keep its own
// copy, and changing that copy affects no later call.
TFormatText EingebauterHilfetext(Sprache sprache)
{
    // Only Englisch is tested for, so every other value of Sprache ends in the German text. A
    // further language therefore needs its own branch here and a declaration next to the other two
    // in hilfe_text_bausteine.h; without the branch it would show German with no error. The
    // conditional operator evaluates just the chosen side, so the other text is never built. Both
    // sides return TFormatText by value, which lets the result go straight to the caller without a
    // copy.
    return sprache == Sprache::Englisch ? hilfe::EnglischerHilfetext()
                                        : hilfe::DeutscherHilfetext();
}

} // namespace dachvis
