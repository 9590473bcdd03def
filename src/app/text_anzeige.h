// The program's editable rich-text view: a QTextEdit that takes no paste without content.
#pragma once

#include <QTextEdit>

namespace dachvis {

// Under X11, pasting (middle click, Ctrl+V, a drop) while no program owns the selection or
// the clipboard hands the view mime data without any format, and Qt 6.4 dereferences a null
// pointer inserting it. Such a paste inserts nothing anyway, so it is refused here, before
// the toolkit sees it.
class TTextAnzeige : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
};

} // namespace dachvis
