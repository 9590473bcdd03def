// Saving the help file under the faults a user meets: a write-protected file, a read-only
// folder, a folder where the file should be, and a full disk. Where the save is refused the old
// file stays byte for byte, no temporary file is left, and the program's error box says why; a
// writable file in a read-only folder is saved in place.
#include "../gemeinsam/datei_hilfen.h"
#include "app/help_form.h"
#include "ui_hilfen.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace dachvis;

namespace {

namespace fs = std::filesystem;
using test::BeimNaechstenModalen;

using test::AlleFehler;
using test::Fehler;
using test::FehlerName;

// While it lives, no file of this process can grow beyond a few bytes, as on a full disk. The
// signal that would end the process is ignored, so a write fails with EFBIG instead.
class VollePlatte
{
public:
    VollePlatte()
    {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = alt_;
        grenze.rlim_cur = 32;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    }
    ~VollePlatte()
    {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    VollePlatte(const VollePlatte&) = delete;
    VollePlatte& operator=(const VollePlatte&) = delete;

private:
    rlimit alt_ {};
    void (*signal_)(int) = SIG_DFL;
};

using dachvis::test::Anlegen;
using dachvis::test::Eintraege;
using dachvis::test::Lesen;

// The reason the safe replacement gives, behind the help window's own first line.
std::string ErwarteteMeldung(Fehler f)
{
    const auto grund = [](const std::string& was, const std::string& pfad, int fehler) {
        return "Die Hilfe wurde nicht gespeichert.\n" + was + " " + pfad + ": "
            + std::strerror(fehler);
    };
    switch (f) {
    case Fehler::DateiSchreibgeschuetzt:
    case Fehler::OrdnerUndDateiSchreibgeschuetzt:
        return grund("Schreibgeschützt:", HilfeDatei, EACCES);
    case Fehler::NeueDateiImSchreibgeschuetztenOrdner:
        return grund("Ordner schreibgeschützt:", ".", EACCES);
    case Fehler::ZielIstOrdner:
        return grund("Ziel ist ein Ordner:", HilfeDatei, EISDIR);
    case Fehler::PlatteVoll:
        return grund("Schreiben fehlgeschlagen:", HilfeDatei, EFBIG);
    case Fehler::Keiner:
    case Fehler::OrdnerSchreibgeschuetzt:
        break;
    }
    return {};
}

// Every test in a directory of its own, which becomes the current one: the help file lives
// there.
class HilfeSpeichernFehler : public testing::TestWithParam<Fehler>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    }
    void TearDown() override
    {
        ::chmod(ordner.path().toLocal8Bit().constData(), 0755);
        QDir::setCurrent(vorher);
    }

    QTemporaryDir ordner;
    QString vorher;
    THelpForm form;
};

TEST_P(HilfeSpeichernFehler, OldFileStaysAndTheErrorBoxSaysWhy)
{
    const Fehler fehler = GetParam();
    const fs::path hier = ordner.path().toStdString();
    const fs::path ziel = hier / HilfeDatei;
    const std::string alt = "{\\rtf1\\ansi alte Hilfe\\par}";
    ASSERT_TRUE(test::FehlerVorbereiten(fehler, hier, ziel, alt));
    form.Anzeige->setPlainText("neue Hilfe");

    QString titel;
    QString meldung;
    if (!test::WirdGeschrieben(fehler)) {
        BeimNaechstenModalen([&](QWidget* fenster) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            ASSERT_NE(box, nullptr);
            titel = box->windowTitle();
            meldung = box->text();
            box->accept();
        });
    }
    const std::set<std::string> vorherDa = Eintraege(hier);
    {
        std::optional<VollePlatte> voll;
        if (fehler == Fehler::PlatteVoll)
            voll.emplace();
        form.SaveBtnClick();
    }
    ::chmod(hier.c_str(), 0755);

    EXPECT_EQ(Eintraege(hier), vorherDa);
    EXPECT_EQ(form.Anzeige->toPlainText(), "neue Hilfe");
    if (test::WirdGeschrieben(fehler)) {
        // The same click writes the file when nothing stands in the way, or in place when
        // only the folder refuses a new file.
        const std::string neu = Lesen(ziel);
        EXPECT_EQ(neu.rfind("{\\rtf1", 0), 0u) << neu;
        EXPECT_NE(neu.find("neue Hilfe"), std::string::npos) << neu;
        return;
    }
    EXPECT_EQ(titel, "Dachvis");
    EXPECT_EQ(meldung.toStdString(), ErwarteteMeldung(fehler));
    if (fehler == Fehler::ZielIstOrdner) {
        EXPECT_TRUE(fs::is_directory(ziel));
        EXPECT_EQ(Eintraege(ziel), std::set<std::string> { "drin.txt" });
        EXPECT_EQ(Lesen(ziel / "drin.txt"), alt);
        return;
    }
    if (test::OhneAlteDatei(fehler)) {
        EXPECT_FALSE(fs::exists(ziel));
        return;
    }
    EXPECT_EQ(Lesen(ziel), alt);
}

std::string FallName(const testing::TestParamInfo<Fehler>& info)
{
    return FehlerName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Faelle, HilfeSpeichernFehler, testing::ValuesIn(AlleFehler), FallName);

} // namespace
