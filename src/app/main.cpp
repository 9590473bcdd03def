// Dachvis: start-up. The application object, the main window (whose creation reads the
// settings), the windows kept hidden until needed, the event loop until the main window
// closes, and the settings written when the main window goes away.
#include "app/about_box.h"
#include "app/anwendung.h"
#include "app/aufruf.h"
#include "app/help_form.h"
#include "app/main_form.h"
#include "app/szenario_steuerung.h"
#include "uebersetzung/uebersetzung.h"

#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Answered before the toolkit starts, so that they need no display.
    const std::vector<std::string_view> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    switch (dachvis::AufrufLesen(argumente)) {
    case dachvis::ProgrammAufruf::Version:
        std::cout << dachvis::ProgrammVersionsText();
        return 0;
    case dachvis::ProgrammAufruf::Hilfe: {
        // In the desktop's language, as a command's help is.
        const auto texte = dachvis::ProgrammTexteLaden(dachvis::SpracheDerUmgebung());
        dachvis::KernTexteUebersetzen(texte.get());
        std::cout << dachvis::ProgrammHilfeText();
        dachvis::KernTexteUebersetzen(nullptr);
        return 0;
    }
    case dachvis::ProgrammAufruf::Starten:
        break;
    }

    dachvis::TAnwendung anwendung(argc, argv);
    anwendung.setWindowIcon(dachvis::ProgrammIcon());

    dachvis::TMainForm MainForm;
    // Closing the main window ends the program, whatever other window is still open.
    QObject::connect(&MainForm, &dachvis::TMainForm::Geschlossen, &anwendung,
        &QCoreApplication::quit, Qt::QueuedConnection);

    dachvis::THelpForm HelpForm;
    MainForm.HelpFormSetzen(&HelpForm);

    MainForm.show();
    // A file given on the command line (a double-click in a file manager) opens once the
    // window stands, after the settings file.
    if (const auto datei = dachvis::StartDatei(anwendung.arguments()))
        QTimer::singleShot(0, &MainForm,
            [&MainForm, datei = *datei] { MainForm.Szenario()->DateiOeffnen(datei); });
    const int ergebnis = anwendung.exec();
    MainForm.HelpFormSetzen(nullptr);
    return ergebnis;
}
