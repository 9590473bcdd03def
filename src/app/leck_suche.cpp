#include "app/leck_suche.h"

#include "analyse/leck_karte.h"
#include "analyse/mess_protokoll.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/extras_menu.h"
#include "app/main_form.h"

#include <QAction>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

namespace dachvis {

std::vector<SondenMessung> MessungenAusProtokoll(const std::vector<MessEintrag>& eintraege)
{
    std::vector<SondenMessung> messungen;
    SondenMessung paar;
    for (const MessEintrag& e : eintraege) {
        if (e.Sonde == SondenArt::R) {
            paar.RHor = e.PosHor;
            paar.RVer = e.PosVer;
        } else {
            paar.GHor = e.PosHor;
            paar.GVer = e.PosVer;
        }
        if (e.Stufe && e.Anlass == MessAnlass::Klick) {
            paar.Stufe = *e.Stufe;
            messungen.push_back(paar);
        }
    }
    return messungen;
}

struct LeckSuche::Lauf
{
    TRaster Raster;
    TDachParameter Dach;
    std::vector<SondenMessung> Messungen;
    std::atomic<bool> Abbrechen { false };
    std::atomic<double> Anteil { 0 };
    std::atomic<bool> Fertig { false };
    LeckKarte Ergebnis;
    std::thread Faden;
};

namespace {

QString Flaeche(double m2)
{
    // The separator as the window shows other decimals of its own.
    return QLocale::system().toString(m2, 'f', 2);
}

QString LeckkartenText(const LeckKarte& karte, std::size_t messungen)
{
    switch (karte.Status) {
    case LeckStatus::Fertig:
        return QString::fromUtf8("Leckkarte: 90 % der Wahrscheinlichkeit auf %1 m²  (%2)")
            .arg(Flaeche(karte.Flaeche90),
                messungen == 1 ? QString::fromUtf8("1 Messung")
                               : QString::fromUtf8("%1 Messungen").arg(messungen));
    case LeckStatus::Abgebrochen:
        return QString::fromUtf8("Leckkarte abgebrochen");
    case LeckStatus::NichtErklaert:
        return QString::fromUtf8("Leckkarte: keine Lage des Lecks erklärt diese Messungen");
    case LeckStatus::UngueltigeEingabe:
        if (karte.UngueltigeMessung)
            return QString::fromUtf8("Leckkarte: Messung %1 liegt nicht auf dem Dach")
                .arg(*karte.UngueltigeMessung + 1);
        return QString::fromUtf8("Leckkarte: auf diesem Dach kann kein Leck liegen");
    }
    return {};
}

} // namespace

LeckSuche::LeckSuche(TMainForm& fenster)
    : QObject(&fenster)
    , fenster_(fenster)
{
    setObjectName(QStringLiteral("LeckSuche"));
    karte_ = fenster.Extras()->Schalter(ExtrasMenu::Abschnitt::Anzeige, QStringLiteral("Leckkarte"),
        false, [this](bool an) { KarteSchalten(an); });
    uhr_ = new QTimer(this);
    uhr_->setInterval(50);
    connect(uhr_, &QTimer::timeout, this, [this] { Fortschritt(); });
    abbrechen_ = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    abbrechen_->setEnabled(false);
    connect(abbrechen_, &QShortcut::activated, this, [this] { Abbrechen(); });
    connect(fenster.Anzeige(), &AnzeigeUeberlagerung::ProtokollGeaendert, this,
        [this] { MessungenGeaendert(); });
}

LeckSuche::~LeckSuche()
{
    if (!lauf_)
        return;
    lauf_->Abbrechen = true;
    lauf_->Faden.join();
}

void LeckSuche::KarteSchalten(bool an)
{
    // The entry shows what holds; setting it does not come back here.
    const QSignalBlocker still(karte_);
    if (an && !fenster_.Darf(Aktion::LeckkarteZeigen)) {
        karte_->setChecked(false);
        return;
    }
    karte_->setChecked(an);
    if (!an) {
        nochmal_ = false;
        Abbrechen();
        fenster_.SitzungsZustand().LeckkarteSetzen(std::nullopt);
        fenster_.NeuZeichnenMitSonden();
        return;
    }
    messungen_ = MessungenAusProtokoll(fenster_.Anzeige()->Protokoll().Eintraege());
    if (lauf_) {
        // Switched off and on again while the last one still stops.
        nochmal_ = true;
        return;
    }
    Starten();
}

void LeckSuche::Abbrechen()
{
    if (lauf_)
        lauf_->Abbrechen = true;
}

void LeckSuche::MessungenGeaendert()
{
    if (!karte_->isChecked())
        return;
    std::vector<SondenMessung> neu
        = MessungenAusProtokoll(fenster_.Anzeige()->Protokoll().Eintraege());
    if (neu == messungen_)
        return;
    messungen_ = std::move(neu);
    if (lauf_) {
        nochmal_ = true;
        lauf_->Abbrechen = true;
        return;
    }
    Starten();
}

void LeckSuche::Starten()
{
    if (lauf_ || !fenster_.Darf(Aktion::LeckkarteZeigen))
        return;
    lauf_ = std::make_unique<Lauf>();
    Lauf& lauf = *lauf_;
    lauf.Raster = fenster_.Modell().Raster();
    lauf.Dach = fenster_.Modell().Dach;
    lauf.Messungen = messungen_;
    LeckSteuerung steuerung;
    steuerung.Abbrechen = &lauf.Abbrechen;
    steuerung.Fortschritt = [&lauf](double anteil) { lauf.Anteil = anteil; };
    lauf.Faden = std::thread([&lauf, steuerung] {
        lauf.Ergebnis = LeckKarteBerechnen(
            lauf.Raster, lauf.Dach, lauf.Messungen, StandardMessRauschen, steuerung);
        lauf.Fertig = true;
    });
    abbrechen_->setEnabled(true);
    Fortschritt();
    uhr_->start();
}

void LeckSuche::Fortschritt()
{
    if (!lauf_)
        return;
    if (lauf_->Fertig) {
        Abschliessen();
        return;
    }
    if (!fenster_.Darf(Aktion::LeckkarteZeigen)) {
        // An exercise or the edit mode has begun meanwhile: the status bar is theirs now, and
        // the map would be of a roof that is no longer shown.
        lauf_->Abbrechen = true;
        return;
    }
    const int prozent = static_cast<int>(std::clamp(lauf_->Anteil.load(), 0.0, 1.0) * 100);
    fenster_.StatusFeldSetzen(
        1, QString::fromUtf8("Leckkarte … %1 %  (Esc bricht ab)").arg(prozent));
}

void LeckSuche::Abschliessen()
{
    uhr_->stop();
    abbrechen_->setEnabled(false);
    std::unique_ptr<Lauf> lauf = std::move(lauf_);
    lauf->Faden.join();
    if (!fenster_.Darf(Aktion::LeckkarteZeigen)) {
        nochmal_ = false;
        emit Berechnet();
        return;
    }
    if (nochmal_ && karte_->isChecked()) {
        // The readings changed meanwhile: this map is of old ones.
        nochmal_ = false;
        Starten();
        return;
    }
    nochmal_ = false;
    const LeckKarte& karte = lauf->Ergebnis;
    fenster_.StatusFeldSetzen(1, LeckkartenText(karte, lauf->Messungen.size()));
    if (karte.Status == LeckStatus::Fertig && karte_->isChecked())
        fenster_.SitzungsZustand().LeckkarteSetzen(std::move(lauf->Ergebnis));
    else if (karte.Status != LeckStatus::Abgebrochen)
        fenster_.SitzungsZustand().LeckkarteSetzen(std::nullopt);
    fenster_.NeuZeichnenMitSonden();
    emit Berechnet();
}

} // namespace dachvis
