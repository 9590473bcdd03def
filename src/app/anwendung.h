// The application object and what belongs to the whole program rather than to one window:
// the box for errors no handler caught, the screen-wide cursor and the hint display time.
#pragma once

#include "platform/sprache.h"

#include <QApplication>
#include <QLocale>
#include <QString>
#include <functional>
#include <string>

namespace dachvis {

inline constexpr const char* ProgrammTitel = "Dachvis";

// A QApplication whose event delivery catches any exception a handler lets through, shows it
// in a message box captioned "Dachvis" and goes on with the next event. It starts in the
// desktop's language; the main window switches to the one picked in the settings file.
class TAnwendung : public QApplication
{
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// The program's texts in the language: for English the program's translation (built into it
// from translations/dachvis_en.ts), for German, the language the texts are written in, the
// toolkit's own German texts, so that the buttons and labels of the file dialogs and message
// boxes speak the language of the rest of the program (Qt's own are English). Replaces the
// texts of another language loaded before; nothing for the language already loaded. False
// when a translation is missing (for German: the system has none of the toolkit's texts, the
// dialogs then keep the toolkit's English).
bool SpracheAnwenden(Sprache sprache);
Sprache AktiveSprache();

// How the window writes the numbers it shows in the desktop's manner (as the old program did):
// the desktop's locale, and in English always with a point, whatever the desktop's is.
QLocale AnzeigeZahlen();
// Its decimal separator.
std::string AnzeigeDezimalzeichen();

// Runs zustellen and turns an escaping exception into the error box; false in that case.
// TAnwendung::notify delivers every event through it.
bool FehlerAbfangen(const std::function<bool()>& zustellen);

// The error box: the text with the caption "Dachvis" and an OK button.
void FehlerZeigen(const QString& text);

// The one cursor for the whole screen. Setting a shape replaces the previous one; ArrowCursor
// (the default) removes it. Qt keeps a stack of override cursors; this keeps at most one.
void BildschirmCursorSetzen(Qt::CursorShape form);
Qt::CursorShape BildschirmCursor();

// How long a hint stays on screen, for every control of the program that shows one and
// has no duration of its own. 0 or below restores the toolkit's own timing.
void HintZeitSetzen(int millisekunden);
int HintZeit();

} // namespace dachvis
