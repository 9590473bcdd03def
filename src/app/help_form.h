// The help window: an editable rich-text view with the built-in help text, or the help file
// "dachvis.rtf" when one lies in the current directory, and a nearly invisible button that
// writes the view to that file. In English the text is the English one, and its file
// "dachvis_en.rtf", so that neither language's edits overwrite the other's.
#pragma once

#include <QDialog>
#include <functional>

class QKeyEvent;
class QPushButton;
class QTextEdit;
class QToolButton;
class QWidget;

namespace dachvis {

inline constexpr const char* HilfeDatei = "dachvis.rtf";
inline constexpr const char* HilfeDateiEnglisch = "dachvis_en.rtf";

// The help file of the language the texts speak.
const char* HilfeDateiDerSprache();

// The save button's hint, four lines joined by CR LF, blanks included.
QString SpeicherHinweis();

class THelpForm : public QDialog
{
    Q_OBJECT
public:
    // Created once at start and kept, hidden, so the view's content lasts between showings.
    explicit THelpForm(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTextEdit* Anzeige = nullptr;
    QToolButton* SaveBtn = nullptr;

    // Prepares the window and shows it modally; returns when it has been closed.
    void HelpBtnClick();
    // The preparation alone: the save button's hint, then the help file, if there is one,
    // replaces the view's content (as rich text, or as plain text when it is not rich text).
    // A file that cannot be read leaves the view with an error line.
    void HilfeVorbereiten();
    // Writes the whole view to the help file. A failure is shown in the program's error box
    // and leaves the file as it was.
    void SaveBtnClick();

    void done(int ergebnis) override;

signals:
    // Whenever the window closes, by the button or the close box: the main window hangs its
    // FormActivate here.
    void Geschlossen();

protected:
    // Escape does not close the window: only the button and the close box do.
    void keyPressEvent(QKeyEvent* ereignis) override;
};

} // namespace dachvis
