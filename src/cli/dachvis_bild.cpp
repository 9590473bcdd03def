// dachvis-bild: the field picture of a settings file, without a window.
#include "cli/bild_kommando.h"
#include "uebersetzung/uebersetzung.h"

#include <QTranslator>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Its messages in the language of the desktop's locale, as a command's are.
    const std::unique_ptr<QTranslator> texte
        = dachvis::ProgrammTexteLaden(dachvis::SpracheDerUmgebung());
    dachvis::KernTexteUebersetzen(texte.get());

    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int ergebnis = dachvis::BildKommando(argumente, std::cout, std::cerr);
    dachvis::KernTexteUebersetzen(nullptr);
    return ergebnis;
}
