// Tool buttons that stay pressed: a group number ties buttons of the same parent together,
// so that at most one of them is down, and "all up" lets a click lift the pressed one again.
#pragma once

#include <QIcon>
#include <QToolButton>

namespace dachvis {

enum class AlleOben { Erlaubt, Verboten };

class ToggleKnopf : public QToolButton
{
    Q_OBJECT
public:
    // gruppe 0 makes a plain push button; any other number a button that stays down.
    explicit ToggleKnopf(
        int gruppe, AlleOben alleOben = AlleOben::Erlaubt, QWidget* parent = nullptr);

    int Gruppe() const { return gruppe_; }
    bool Down() const { return isChecked(); }
    // Program code sets the state with the group rules but runs no click handler.
    void SetDown(bool down);

    // Four pictures, as the old speed buttons took them: up, disabled, while the mouse holds
    // the button, and down. Without them the button shows whatever icon it was given.
    void SetBilder(
        const QIcon& oben, const QIcon& gesperrt, const QIcon& gedrueckt, const QIcon& unten);

protected:
    // Runs on a click before clicked() is emitted, so the click handler sees the new state.
    void nextCheckState() override;
    void changeEvent(QEvent* event) override;
    // With text beside the picture, both are centred together, as on the old buttons.
    void paintEvent(QPaintEvent* event) override;

private:
    void AndereLoesen();
    void BildWaehlen();

    int gruppe_ = 0;
    AlleOben alleOben_ = AlleOben::Erlaubt;
    bool mitBildern_ = false;
    QIcon oben_, gesperrt_, gedrueckt_, unten_;
};

} // namespace dachvis
