// dachvis-bild: the field picture of a settings file, without a window.
#include "cli/bild_kommando.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    return dachvis::BildKommando(argumente, std::cout, std::cerr);
}
