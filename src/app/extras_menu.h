// The "Extras" menu button of the tool strip: the one entry point of everything the window
// offers beyond its original controls. Each capability adds its actions to its own section,
// so the menu keeps one order however the capabilities are wired up.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace dachvis {

class ExtrasMenu : public QObject
{
    Q_OBJECT
public:
    // Sections top to bottom, separated by lines.
    enum class Abschnitt {
        Bearbeiten, // undo and redo
        Szenario, // scenario files
        Berechnung, // solving and the value table
        Anzeige, // overlays and the probe log
        Uebung, // the search exercise
        Bericht, // the report
        Sprache, // the language of the texts
        Anzahl_
    };

    static constexpr int KnopfBreite = 58;
    static constexpr int KnopfHoehe = 20;

    // Creates the button in leiste and makes the shortcuts of the actions work anywhere in
    // fenster (also while the menu is closed).
    ExtrasMenu(QWidget* leiste, QWidget* fenster);

    QToolButton* Knopf() const { return knopf_; }
    QMenu* Menu() const { return menu_; }

    // Adds an action at the end of its section.
    QAction* Aktion(Abschnitt abschnitt, const QString& text, std::function<void()> ausloesen,
        const QKeySequence& kurz = {});
    // The same as a checkable entry; umgeschaltet gets the new state.
    QAction* Schalter(Abschnitt abschnitt, const QString& text, bool an,
        std::function<void(bool)> umgeschaltet, const QKeySequence& kurz = {});
    // Adds a submenu at the end of its section.
    QMenu* Untermenu(Abschnitt abschnitt, const QString& text);

    // Places the button so that its right edge is rechts (in the tool strip).
    void RechtsAusrichten(int rechts);

private:
    void Einfuegen(Abschnitt abschnitt, QAction* aktion);

    QWidget* fenster_;
    QToolButton* knopf_;
    QMenu* menu_;
    // The separator that ends each section; a new entry goes in front of it.
    std::array<QAction*, static_cast<std::size_t>(Abschnitt::Anzahl_)> enden_ {};
};

} // namespace dachvis
