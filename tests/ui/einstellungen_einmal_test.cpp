// The settings file is read once at start and written once at the end, whatever the
// capabilities put into their own sections meanwhile. Counted from outside, by the kernel's
// notes of the folder.
#include "analyse/ueberlagerung.h"
#include "app/anzeige_ueberlagerung.h"
#include "app/num_edit.h"
#include "app/szenario_steuerung.h"
#include "fenster_teile.h"
#include "fenster_test.h"
#include "model/einstellungen.h"
#include "platform/ini_datei.h"
#include "szenario/zuletzt_geoeffnet.h"

#include <array>
#include <cstring>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

using namespace dachvis;
using namespace dachvis::test;

namespace {

// Completed writes of one file in a folder: a file written in place is closed after writing,
// one written safely is renamed onto its name.
class Schreibzaehler
{
public:
    Schreibzaehler(const std::string& ordner, std::string name)
        : name_(std::move(name))
        , fd_(inotify_init1(IN_NONBLOCK))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(inotify_add_watch(fd_, ordner.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    }
    ~Schreibzaehler() { ::close(fd_); }

    int Zaehlen()
    {
        alignas(inotify_event) std::array<char, 8192> puffer {};
        for (;;) {
            const ssize_t n = ::read(fd_, puffer.data(), puffer.size());
            if (n <= 0)
                return anzahl_;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer.data() + i);
                if (e->len > 0 && name_ == e->name)
                    ++anzahl_;
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    std::string name_;
    int fd_;
    int anzahl_ = 0;
};

class EinstellungenEinmal : public FensterTest
{
};

TEST_F(EinstellungenEinmal, EverySectionGoesOutInOneWriteAtTheEnd)
{
    TEinstellungen werte;
    werte.AnzHor = 40;
    werte.AnzVer = 30;
    Oeffnen(werte);
    ASSERT_FALSE(HasFatalFailure());
    Schreibzaehler zaehler(ordner.path().toStdString(), EinstellungsDatei);

    // Three owners change their sections: the grid's field, the overlays, the recent list.
    Teile(*form).AnzHorIntEdit->setText(QStringLiteral("44"));
    UeberlagerungsWahl wahl = form->Anzeige()->Wahl();
    wahl.Legende = true;
    form->Anzeige()->WahlSetzen(wahl);
    const QString dach = ordner.filePath(QStringLiteral("a.dach"));
    ASSERT_TRUE(form->Szenario()->SzenarioSpeichern(dach));
    QCoreApplication::processEvents();
    EXPECT_EQ(zaehler.Zaehlen(), 0) << "nothing is written while the program runs";

    form.reset();
    EXPECT_EQ(zaehler.Zaehlen(), 1);
    EXPECT_EQ(EinstellungenLesen(EinstellungsDatei).AnzHor, 44);
    EXPECT_EQ(ZuletztLesen(EinstellungsDatei).size(), 1u);
    const std::string ini = IniDatei::Laden(EinstellungsDatei)->Inhalt();
    EXPECT_NE(ini.find("Farbskala=1"), std::string::npos) << ini;

    // Started and closed again with nothing changed: still one write, and the same bytes.
    Starten();
    form.reset();
    EXPECT_EQ(zaehler.Zaehlen(), 2);
    EXPECT_EQ(IniDatei::Laden(EinstellungsDatei)->Inhalt(), ini);
}

} // namespace
