// The leak map in the window: Extras › "Leckkarte" computes, from the readings, where the leak
// can be, beside the window, and shows it over the field; "Nächste Messung vorschlagen" marks
// the probe pair whose reading would narrow it down most; "Messungen öffnen …" takes the
// readings from a file. Owned by the main window (as its child object).
#pragma once

#include "analyse/messungen.h"
#include "model/dach_parameter.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QTimer;

namespace dachvis {

class TMainForm;
struct MessEintrag;
struct Messung;
struct TRaster;

// The readings in the log: each pair a click completed, with both probes where they stood
// then. Pairs of the corner reset that activating the window makes are no readings.
std::vector<SondenMessung> MessungenAusProtokoll(const std::vector<MessEintrag>& eintraege);

// The readings of an exercise, as its arrows show them.
std::vector<SondenMessung> MessungenAusUebung(const std::vector<Messung>& messungen);

// Where the readings of the map come from.
enum class MessQuelle {
    Protokoll, // the probe log of the window
    Datei, // a file opened with "Messungen öffnen …"
    Uebung, // the revealed exercise's readings
};

class LeckSuche : public QObject
{
    Q_OBJECT
public:
    // Adds the entries to the window's Extras menu (section "Anzeige").
    explicit LeckSuche(TMainForm& fenster);
    ~LeckSuche() override;

    QAction* KarteAktion() const { return karte_; }
    // "Nächste Messung vorschlagen" and "Messungen öffnen …".
    QAction* VorschlagAktion = nullptr;
    QAction* OeffnenAktion = nullptr;

    // The open dialog of "Messungen öffnen …"; nothing on cancel. Set to the real one; tests
    // put their own choice in its place.
    std::function<std::optional<QString>()> MessungenDialogZeigen;

    // The map on or off, as the menu entry does. On: computed beside the window from the
    // readings, and again whenever they or the roof change. Off: gone from the picture, with
    // the suggested pair and the readings of a file.
    void KarteSchalten(bool an);
    bool Rechnet() const { return karteLauf_ != nullptr; }

    // "Nächste Messung vorschlagen": computed beside the window from the readings the map
    // would use now; the pair is marked on the picture and named in the status bar.
    void VorschlagBerechnen();
    bool SchlaegtVor() const { return vorschlagLauf_ != nullptr; }

    // "Messungen öffnen …": the dialog, then MessungenLaden.
    void MessungenOeffnen();
    // Reads the file; a bad one is refused with a message naming file and line and changes
    // nothing. Read, its readings are the map's (the map switched on) until the map is
    // switched off or another file is opened. False when refused.
    bool MessungenLaden(const QString& datei);
    MessQuelle Quelle() const;

    // Stops the computations that run (Escape does it too); what is shown stays as it was.
    void Abbrechen();

    // Called before the picture is painted: a map or a suggestion made for another roof or
    // other readings than those of now is taken off the picture, and the map is computed anew.
    void Pruefen();

    // The readings of the map being computed, or else of the last one.
    const std::vector<SondenMessung>& KartenMessungen() const { return messungen_; }
    // The readings of the map the picture shows (none while none is shown), and where they
    // came from in a sentence for the report.
    const std::vector<SondenMessung>* GezeigteMessungen() const
    {
        return gezeigt_ ? &gezeigt_->Messungen : nullptr;
    }
    QString Herkunft() const;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

signals:
    // A computation of the map has ended, done or not; the status bar says how.
    void Berechnet();
    // A computation of the suggestion has ended, done or not.
    void Vorgeschlagen();

private:
    struct KartenLauf;
    struct VorschlagsLauf;
    // What a map or a suggestion was computed from: the readings and the roof.
    struct Grundlage
    {
        std::vector<SondenMessung> Messungen;
        MessQuelle Quelle = MessQuelle::Protokoll;
        std::shared_ptr<const TRaster> Raster;
        TDachParameter Dach;
    };

    std::vector<SondenMessung> AktuelleMessungen() const;
    bool PasstZuJetzt(const Grundlage& grundlage) const;
    void Starten();
    void VorschlagStarten();
    void Fortschritt();
    void KarteAbschliessen();
    void VorschlagAbschliessen();
    void VorschlagEntfernen();
    void UhrPruefen();

    TMainForm& fenster_;
    QAction* karte_ = nullptr;
    QTimer* uhr_ = nullptr;
    // Looks now and then whether the roof has changed under the map or the mark: the grid is
    // changed from many places (fields, undo, scenarios, burning in), not all of which paint.
    QTimer* wache_ = nullptr;
    std::unique_ptr<KartenLauf> karteLauf_;
    std::unique_ptr<VorschlagsLauf> vorschlagLauf_;
    std::vector<SondenMessung> messungen_;
    // What the map shown was computed from; what the last computation started from (done,
    // failed or stopped), so that the same is not tried again until something changes.
    std::optional<Grundlage> gezeigt_;
    std::optional<Grundlage> versucht_;
    // What the suggested pair was computed from.
    std::optional<Grundlage> vorschlagGrundlage_;
    // The readings of a file, when one has been opened for the map.
    std::optional<std::vector<SondenMessung>> dateiMessungen_;
    QString dateiName_;
    // Readings or roof changed while a computation ran: it is stopped, and the next one
    // starts when it has ended.
    bool nochmal_ = false;
};

} // namespace dachvis
