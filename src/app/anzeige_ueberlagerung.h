// The overlays of the field picture and the probe log in the main window: their entries in the
// Extras menu, their choices in the settings file, the drawing at the points the main window
// calls, and the non-modal log window.
#pragma once

#include "analyse/mess_protokoll.h"
#include "analyse/ueberlagerung.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QPushButton;
class QTableWidget;

namespace dachvis {

class Canvas;
class TMainForm;

// The log window: one line per probe placement, newest at the bottom.
class TMessProtokollForm : public QWidget
{
    Q_OBJECT
public:
    TMessProtokollForm(MessProtokoll& protokoll, QWidget* eltern);

    // Shows the log as it is now.
    void Aktualisieren();

    QTableWidget* Tabelle = nullptr;
    QPushButton* SpeichernBtn = nullptr;
    QPushButton* LeerenBtn = nullptr;

    // Shows the save dialog; nothing on cancel. Tests put their own choice in its place.
    std::function<std::optional<QString>()> SpeichernDialogZeigen;

    void SpeichernBtnClick();
    void LeerenBtnClick();

signals:
    void Geleert();

private:
    std::optional<QString> SpeichernDialogAusfuehren();

    MessProtokoll& protokoll_;
    QString letzterName_;
};

class AnzeigeUeberlagerung : public QObject
{
    Q_OBJECT
public:
    // Reads the choices from the settings file in the current directory and adds the entries
    // to the form's Extras menu.
    explicit AnzeigeUeberlagerung(TMainForm& form);

    const UeberlagerungsWahl& Wahl() const;
    // Takes new choices as the menu would, with a repaint request.
    void WahlSetzen(const UeberlagerungsWahl& wahl);

    // The form has placed a probe with a click, or put both to the corners.
    void SondeGesetzt(SondenArt art);
    void EckenGesetzt();

    // Writes the choices into the settings file (the form has written its own keys).
    void EinstellungenSpeichern() const;

    MessProtokoll& Protokoll() { return protokoll_; }
    // Opens the log window (creating it at the first call) and brings it to the front.
    void ProtokollZeigen();
    TMessProtokollForm* ProtokollForm() const { return protokollForm_; }

    QAction* IsolinienAktion = nullptr;
    QActionGroup* AbstandGruppe = nullptr;
    QAction* StromAktion = nullptr;
    QAction* LegendeAktion = nullptr;
    QAction* ProtokollAktion = nullptr;

signals:
    // The log has a new row or has been emptied.
    void ProtokollGeaendert();

private:
    void MenuAnzeigen();
    // A choice from the menu, if the mode allows one.
    void Aendern(const std::function<void(UeberlagerungsWahl&)>& aendern);
    void Geaendert();

    TMainForm& form_;
    MessProtokoll protokoll_;
    QPointer<TMessProtokollForm> protokollForm_;
};

} // namespace dachvis
