// The number fields of the windows: single-line edits that filter typed keys, keep their
// number in Value, clamp or undo a text that does not fit, and report every change of their
// text through OnChange, also when program code writes Value.
#pragma once

#include "platform/zahl_feld.h"

#include <QLineEdit>
#include <string>

class QKeyEvent;

namespace dachvis {

// The edit field as host of the toolkit-free logic. QLineEdit::textChanged is delivered
// synchronously, so a text replaced from inside the change handling runs the handling again
// at once, nested, as the fields always have.
template <class Logik> class TNumEdit : public QLineEdit, public Logik
{
public:
    explicit TNumEdit(QWidget* parent = nullptr);

protected:
    // Typed characters go through the key filter; keys that type no character (cursor keys,
    // Delete) and pasted text do not, but every change of the text runs the change handling.
    void keyPressEvent(QKeyEvent* ereignis) override;

    // Input methods stay out: the field reports that it takes none, so the platform sends
    // it plain key presses, which the key filter sees.
    QVariant inputMethodQuery(Qt::InputMethodQuery abfrage) const override;
    using QLineEdit::inputMethodQuery;

    std::string Text() const override;
    void SetText(const std::string& text) override;
};

extern template class TNumEdit<RealFeldLogik>;
extern template class TNumEdit<IntFeldLogik>;

// Real numbers: Value, MaxValue (0 or below: no limit), NachKomma, OldText, OnChange.
class TNumRealEdit final : public TNumEdit<RealFeldLogik>
{
public:
    using TNumEdit::TNumEdit;
};

// Integers: Value, MaxValue (0 or below: no limit), MinValue, OldText, OnChange.
class TNumIntEdit final : public TNumEdit<IntFeldLogik>
{
public:
    using TNumEdit::TNumEdit;
};

} // namespace dachvis
