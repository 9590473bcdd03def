#include "app/num_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

namespace dachvis {

namespace {

// The character a key press types, as the key filter sees it; nothing for keys that type
// none. Ctrl with a letter types the control character, which the filter drops with a beep.
std::optional<char> GetippterBuchstabe(const QKeyEvent& ereignis)
{
    const int taste = ereignis.key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter)
        return '\r';
    if (taste == Qt::Key_Backspace)
        return '\b';
    if (taste == Qt::Key_Delete)
        return std::nullopt;
    const Qt::KeyboardModifiers mod = ereignis.modifiers();
    if ((mod & Qt::ControlModifier) && !(mod & Qt::AltModifier) && taste >= Qt::Key_A
        && taste <= Qt::Key_Z)
        return static_cast<char>(taste - Qt::Key_A + 1);
    const QString text = ereignis.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    if (c == 0x7f)
        return std::nullopt;
    // Anything beyond ASCII is outside every field's set; a stand-in that no filter passes.
    if (c > 0x7f)
        return '\x1a';
    return static_cast<char>(c);
}

} // namespace

template <class Logik>
TNumEdit<Logik>::TNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // A composed character would reach the text past the key filter, neither refused nor
    // turned from "," into ".": the fields take their characters from the keyboard alone.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { this->Aenderung(); });
}

template <class Logik> void TNumEdit<Logik>::keyPressEvent(QKeyEvent* ereignis)
{
    const std::optional<char> zeichen = GetippterBuchstabe(*ereignis);
    if (!zeichen) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    const TastenErgebnis ergebnis = this->KeyPress(*zeichen);
    if (!ergebnis.weiter) {
        // Accepted, so that Enter reaches neither a dialog's default button nor anyone else.
        if (ergebnis.piep)
            QApplication::beep();
        ereignis->accept();
        return;
    }
    if (ergebnis.zeichen == *zeichen) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    const QString ersatzText(QChar(static_cast<char16_t>(ergebnis.zeichen)));
    QKeyEvent ersatz(QEvent::KeyPress, ergebnis.zeichen == '.' ? Qt::Key_Period : ereignis->key(),
        ereignis->modifiers(), ersatzText, ereignis->isAutoRepeat(), ereignis->count());
    QLineEdit::keyPressEvent(&ersatz);
    ereignis->setAccepted(ersatz.isAccepted());
}

template <class Logik>
QVariant TNumEdit<Logik>::inputMethodQuery(Qt::InputMethodQuery abfrage) const
{
    // The attribute alone does not do it: a line edit answers this query itself.
    if (abfrage == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(abfrage);
}

template <class Logik> std::string TNumEdit<Logik>::Text() const
{
    return text().toStdString();
}

template <class Logik> void TNumEdit<Logik>::SetText(const std::string& text)
{
    // Converted before setText: the nested change handling may replace what text refers to.
    const QString neu = QString::fromStdString(text);
    if (neu == QLineEdit::text())
        return;
    // Keep the cursor where the user was typing rather than jumping to the end; a rejected
    // character thus leaves it just before where the character would have gone.
    const int cursor = cursorPosition();
    setText(neu);
    setCursorPosition(std::min<int>(cursor, static_cast<int>(QLineEdit::text().size())));
}

template class TNumEdit<RealFeldLogik>;
template class TNumEdit<IntFeldLogik>;

} // namespace dachvis
