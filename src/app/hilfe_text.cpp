#include "app/hilfe_text.h"

#include <initializer_list>
#include <string_view>

namespace dachvis {

namespace {

constexpr Farbe Dunkelblau = Rgb(0, 0, 128);
constexpr Farbe Dunkelrot = Rgb(160, 0, 0);

TZeichenformat Titel()
{
    TZeichenformat f;
    f.Fett = true;
    f.Halbpunkte = 28;
    f.Textfarbe = Dunkelblau;
    return f;
}

TZeichenformat Ueberschrift()
{
    TZeichenformat f;
    f.Fett = true;
    f.Halbpunkte = 22;
    f.Textfarbe = Dunkelblau;
    return f;
}

TZeichenformat Normal()
{
    TZeichenformat f;
    f.Halbpunkte = 20;
    return f;
}

TZeichenformat Betont()
{
    TZeichenformat f = Normal();
    f.Fett = true;
    return f;
}

TZeichenformat Hinweis()
{
    TZeichenformat f = Normal();
    f.Fett = true;
    f.Textfarbe = Dunkelrot;
    return f;
}

struct Stueck
{
    std::string_view text;
    TZeichenformat format;
};

class Hilfetext
{
public:
    Hilfetext& Absatz(
        std::initializer_list<Stueck> stuecke, TAusrichtung ausrichtung = TAusrichtung::Blocksatz)
    {
        TAbsatz absatz;
        absatz.Ausrichtung = ausrichtung;
        for (const auto& s : stuecke)
            TextAnhaengen(absatz, s.text, s.format);
        text_.Absaetze.push_back(std::move(absatz));
        return *this;
    }
    Hilfetext& Leerzeile() { return Absatz({}, TAusrichtung::Links); }
    Hilfetext& Abschnitt(std::string_view ueberschrift)
    {
        Leerzeile();
        return Absatz({ { ueberschrift, Ueberschrift() } }, TAusrichtung::Links);
    }
    TFormatText Fertig() { return std::move(text_); }

private:
    TFormatText text_;
};

} // namespace

TFormatText EingebauterHilfetext()
{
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
        .Fertig();
}

} // namespace dachvis
