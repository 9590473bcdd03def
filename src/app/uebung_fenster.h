// The windows of the search exercise: the start dialog, which sets the kind and the number
// and explains the bar, and the small exercise window beside the main window with the
// readings, the results of the session and the buttons of the exercise.
#pragma once

#include "uebung/uebung.h"

#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace dachvis {

// What the start dialog chose.
struct UebungsWahl
{
    UebungsArt Art = UebungsArt::Einfach;
    std::uint32_t Nummer = 1;
    // The scenario file, for UebungsArt::Szenario.
    QString Szenario;
};

// How to read the bar, in the words of the start dialog (and of the README).
QString BalkenErklaerung();

class UebungsStartDialog : public QDialog
{
    Q_OBJECT
public:
    // vorschlag: the kind and number shown at first. Without stoerungen the kind "mit
    // Störungen" cannot be chosen. szenarioWaehlen, when set, offers "aus Szenario …" and asks
    // for the file; it returns nothing on cancel.
    UebungsStartDialog(const UebungsWahl& vorschlag, bool stoerungen,
        std::function<std::optional<QString>()> szenarioWaehlen, QWidget* eltern);

    UebungsWahl Wahl() const;

    QRadioButton* EinfachKnopf = nullptr;
    QRadioButton* StoerungenKnopf = nullptr;
    QRadioButton* ZweiLecksKnopf = nullptr;
    QSpinBox* NummerFeld = nullptr;
    QPushButton* SzenarioKnopf = nullptr;
    QPushButton* StartenKnopf = nullptr;

private:
    std::function<std::optional<QString>()> szenarioWaehlen_;
    QString szenario_;
};

class UebungsFenster : public QWidget
{
    Q_OBJECT
public:
    explicit UebungsFenster(QWidget* eltern);

    // Shows the exercise (or none, after it has ended) and the results of the session.
    void Anzeigen(const Uebung* uebung, std::span<const ErgebnisZeile> ergebnisse);

    QLabel* TitelLabel = nullptr;
    QLabel* StandLabel = nullptr;
    QTableWidget* MessungenTabelle = nullptr;
    QTableWidget* ErgebnisTabelle = nullptr;
    QPushButton* AufloesenKnopf = nullptr;
    QPushButton* NeuKnopf = nullptr;
    QPushButton* SpeichernKnopf = nullptr;
    QPushButton* BeendenKnopf = nullptr;

signals:
    // The user asks for it: by the buttons, Return (reveal) or Escape and the close box (end).
    void AufloesenGewuenscht();
    void NeuGewuenscht();
    void SpeichernGewuenscht();
    void BeendenGewuenscht();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool aktiv_ = false;
};

} // namespace dachvis
