// The About window: built anew for each showing from the version record, with the program
// icon, four centred lines and an OK button. Also the program icon itself.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <string>

class QPushButton;

namespace dachvis {

// What the window shows, as the version record gives it.
struct TAboutTexte
{
    bool VersionVorhanden = true; // false: the program has no version information at all
    std::string CompanyName;
    std::string ContactLine;
    std::string FileDescription;
    std::string FileVersion;
    std::string BuildDate;
    std::string LegalCopyright;
    std::string Comments;
};

// The texts of the program's own version record.
TAboutTexte AboutTexteAusVersion();

struct TAboutMasse
{
    std::string Versionszeile; // "Vers. " and the file version, the build date after it
    int Breite = 0; // outer width: the widest measured text + 100
    int Hoehe = 0; // outer height: 220, or 250 with Comments
};

// Sizes the window. The width counts CompanyName, FileDescription, the version line,
// LegalCopyright and Comments, measured with textBreite; ContactLine does not count.
TAboutMasse AboutBoxBemessen(
    const TAboutTexte& texte, const std::function<int(const std::string&)>& textBreite);

// Left edge of a line centred in the client area; the halving truncates towards zero.
int ZeileLinks(int clientBreite, int textBreite);

// Tops of the four drawn lines: CompanyName, ContactLine, FileDescription, version line.
inline constexpr int AboutZeilenOben[4] = { 30, 60, 90, 120 };
// LegalCopyright goes below them when the window leaves room above the OK button.
inline constexpr int CopyrightOben = 150;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // Without parent: the window belongs to no other window of the program.
    explicit TAboutBox(TAboutTexte texte);

    QPushButton* OkButton() const { return ok_; }
    const TAboutMasse& Masse() const { return masse_; }

    // Sizes and places the window and its button; runs when it is shown and when it first
    // becomes active, because only then does the window know the size of its frame.
    void BuildAboutBox();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    // Escape does not close the window: only the OK button (or Enter) does.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    TAboutTexte texte_;
    TAboutMasse masse_;
    QPushButton* ok_ = nullptr;
    bool aktiviert_ = false;
};

// Builds the About window, shows it modally and destroys it; returns when it is closed.
void ShowAboutBox();
// The same, then runs beimSchliessen (the main window's FormActivate).
void ShowAboutBox(const std::function<void()>& beimSchliessen);

// The program icon in every size, for window icons.
QIcon ProgrammIcon();
// The program icon at 32 x 32 pixels, as the About window draws it.
QPixmap ProgrammIconPixmap();

} // namespace dachvis
