// The paint area: a widget that keeps a screen image of its own size. Whatever the program
// draws goes into that image through one canvas kept for the widget's life and shows at once;
// a paint event only copies the image, after running the paint cycle when one is due.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

namespace dachvis {

class QtCanvas;

class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    ~TPaintBox() override;

    // The canvas on the screen image, which always has the widget's size (also while the
    // widget is hidden). Pen and brush keep what the last drawing left.
    QtCanvas& canvas();
    const QImage& Bild();

    // A repaint request: the paint cycle runs before the next paint event.
    void Invalidate();
    // Runs the paint cycle now and shows its result, without waiting for a paint event.
    void PaintJetzt();
    // Runs zeichnen, drawing through canvas(), and shows what it changed in one go at its end
    // rather than after each drawing call; within the paint cycle, the cycle shows it.
    void ZeichnenUndZeigen(const std::function<void()>& zeichnen);
    bool PaintFaellig() const { return faellig_; }

    // The paint cycle; it draws through canvas().
    std::function<void()> OnPaint;

    // Positions are in the widget's pixels; while a button is held they may lie outside it,
    // left or above it too.
    std::function<void(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint)>
        OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BildAnpassen();
    void Geaendert(const QRect& rechteck);
    void ZyklusAusfuehren();
    // Runs zeichnen with its changes collected in gesammelt_.
    void Gesammelt(const std::function<void()>& zeichnen);

    QImage bild_;
    std::unique_ptr<QtCanvas> canvas_;
    bool faellig_ = true;
    bool gezeigt_ = false;
    // While the paint cycle runs, changes are collected and shown in one go at its end.
    int sammeln_ = 0;
    QRect gesammelt_;
};

} // namespace dachvis
