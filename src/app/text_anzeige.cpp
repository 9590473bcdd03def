/*
 * Keeps null data and data without a single format away from QTextEdit, both when it is asked
 * whether it can insert and when it inserts.
 */
#include "app/text_anzeige.h"

#include <QMimeData>

namespace dachvis {

namespace {

bool HatInhalt(const QMimeData* quelle)
{
    return quelle != nullptr && !quelle->formats().isEmpty();
}

} // namespace

bool TTextAnzeige::canInsertFromMimeData(const QMimeData* quelle) const
{
    return HatInhalt(quelle) && QTextEdit::canInsertFromMimeData(quelle);
}

void TTextAnzeige::insertFromMimeData(const QMimeData* quelle)
{
    if (!HatInhalt(quelle))
        return;
    QTextEdit::insertFromMimeData(quelle);
}

} // namespace dachvis
