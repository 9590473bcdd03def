// The picture command run in a folder of its own per test: in the process (BildKommando, its
// output in ausgabe_ and fehlerText_) or as the real program in that folder.
#pragma once

#include "cli/bild_kommando.h"
#include "model/einstellungen.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dachvis::test {

// A small roof for the command: 20 x 20 points on 10 m x 10 m, the drain point in the middle,
// scheme "Rot", three sweeps shown one by one; the edges and the drain point's resistance as
// given.
inline TEinstellungen KleinesDach(double links = 100, double oben = 100, double rechts = 100,
    double unten = 100, double apunkt = 0)
{
    TEinstellungen werte;
    werte.AnzHor = 20;
    werte.AnzVer = 20;
    werte.MaxIteration = 3;
    werte.RefreshAnz = 1;
    werte.AbbruchKriterium = 0.0;
    werte.FarbSchema = 3;
    werte.SizeHor = 10.0;
    werte.SizeVer = 10.0;
    werte.APosHor = 5.0;
    werte.APosVer = 5.0;
    werte.Links = links;
    werte.Oben = oben;
    werte.Rechts = rechts;
    werte.Unten = unten;
    werte.APunkt = apunkt;
    return werte;
}

class KommandoTest : public ::testing::Test
{
protected:
    // The folder's name starts with praefix; the process and the test make it unique.
    explicit KommandoTest(std::string praefix)
        : praefix_(std::move(praefix))
    { }

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner_ = std::filesystem::temp_directory_path()
            / (praefix_ + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    std::filesystem::path Pfad(const std::string& name) const { return ordner_ / name; }

    // The command in this process with exactly these arguments.
    int Kommando(const std::vector<std::string>& argumente)
    {
        std::ostringstream aus;
        std::ostringstream fehler;
        const int code = BildKommando(argumente, aus, fehler);
        ausgabe_ = aus.str();
        fehlerText_ = fehler.str();
        return code;
    }

    // The real program in the folder, which then reads the folder's Dachvis.ini; its output
    // goes to ausgabe.txt and fehler.txt there.
    int ProgrammAusfuehren(const std::string& argumente) const
    {
        const std::string befehl = "cd '" + ordner_.string() + "' && '" DACHVIS_BILD_PROGRAMM "' "
            + argumente + " >ausgabe.txt 2>fehler.txt";
        const int status = std::system(befehl.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path ordner_;
    std::string ausgabe_;
    std::string fehlerText_;

private:
    std::string praefix_;
};

} // namespace dachvis::test
