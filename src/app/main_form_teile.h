// Small widgets of the main window that Qt has no exact match for: the tool strip and the
// settings column as clickable panels with a bevel, the status bar with fixed text panels,
// and the splitter that drags the settings column's width.
#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace dachvis {

// A panel with a raised bevel. A click on a free place (not on one of its controls) and a
// change of its size are reported.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    std::function<void()> OnClick;
    std::function<void()> OnResize;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool gedrueckt_ = false;
};

// The status bar: panel 0 of a fixed width, panel 1 from there to the right end.
class TStatusBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PanelAnzahl = 2;

    explicit TStatusBar(QWidget* parent = nullptr);

    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    // Width of panel 0; panel 1 takes the rest.
    void SetPanel0Breite(int breite);
    int Panel0Breite() const { return panel0Breite_; }
    // Panel rectangle in the bar's coordinates.
    QRect PanelRect(int panel) const;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QString, PanelAnzahl> texte_;
    int panel0Breite_ = 300;
    bool gedrueckt_ = false;
};

// The splitter right of the settings column: dragging it reports the wished new right edge
// of the column (in the parent's coordinates); the owner decides and lays out.
class TSplitter : public QWidget
{
    Q_OBJECT
public:
    explicit TSplitter(QWidget* parent = nullptr);

    std::function<void(int neueLinkeKante)> OnZiehen;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool zieht_ = false;
    int griffX_ = 0; // where in the splitter the mouse took hold
};

} // namespace dachvis
