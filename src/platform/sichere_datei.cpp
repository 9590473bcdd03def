#include "platform/sichere_datei.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dachvis {

namespace {

constexpr mode_t SchreibBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool Beschreibbar(const std::filesystem::path& pfad, const struct stat& st)
{
    if ((st.st_mode & SchreibBits) == 0)
        return false;
    return ::access(pfad.c_str(), W_OK) == 0;
}

Meldung Fehler(MeldungsArt art, const std::filesystem::path& pfad, int fehler)
{
    return { art, pfad.string(), { fehler }, {} };
}

bool AllesSchreiben(int fd, std::span<const std::uint8_t> daten, int& fehler)
{
    while (!daten.empty()) {
        const ssize_t n = ::write(fd, daten.data(), daten.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fehler = errno;
            return false;
        }
        daten = daten.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file's name pattern: a point, the target's name and six random characters, so
// that it sorts beside the target and stays hidden. A target name that the file system only
// just allows would make it too long, so the target's part is cut to leave room.
std::string TempMuster(const std::filesystem::path& ordner, const std::filesystem::path& ziel)
{
    constexpr std::string_view zusatz = ".XXXXXX";
    long laengster = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    if (laengster <= 0)
        laengster = NAME_MAX;
    const long platz = std::max(0L, laengster - 1 - static_cast<long>(zusatz.size()));
    std::string name = ziel.filename().string();
    if (name.size() > static_cast<std::size_t>(platz))
        name.resize(static_cast<std::size_t>(platz));
    return (ordner / ("." + name + std::string(zusatz))).string();
}

// The fallback for a folder that takes no new file: the target itself is truncated and
// written, as any program that simply opens it for writing would do. A crash in the middle
// can leave it half-written, which is why this is only the fallback.
std::optional<Meldung> AnOrtUndStelleSchreiben(
    const std::filesystem::path& ziel, std::span<const std::uint8_t> daten)
{
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return Fehler(MeldungsArt::SchreibenFehlgeschlagen, ziel, errno);
    int fehler = 0;
    bool ok = AllesSchreiben(fd, daten, fehler);
    if (ok && ::fsync(fd) != 0) {
        fehler = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        fehler = errno;
        ok = false;
    }
    if (!ok)
        return Fehler(MeldungsArt::SchreibenFehlgeschlagen, ziel, fehler);
    return std::nullopt;
}

} // namespace

std::optional<Meldung> DateiSicherSchreiben(
    const std::filesystem::path& ziel, std::span<const std::uint8_t> daten)
{
    const std::filesystem::path ordner
        = ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");

    mode_t modus = 0666;
    bool vorhanden = false;
    struct stat st
    {
    };
    if (::stat(ziel.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fehler(MeldungsArt::ZielIstOrdner, ziel, EISDIR);
        if (!Beschreibbar(ziel, st))
            return Fehler(MeldungsArt::Schreibgeschuetzt, ziel, EACCES);
        modus = st.st_mode & 07777;
        vorhanden = true;
    }
    struct stat ost
    {
    };
    if (::stat(ordner.c_str(), &ost) != 0)
        return Fehler(MeldungsArt::OrdnerFehlt, ordner, errno);
    // The user could write this file before; a folder that takes no new file does not take
    // that away.
    if (!Beschreibbar(ordner, ost)) {
        if (vorhanden)
            return AnOrtUndStelleSchreiben(ziel, daten);
        return Fehler(MeldungsArt::OrdnerSchreibgeschuetzt, ordner, EACCES);
    }

    std::string muster = TempMuster(ordner, ziel);
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        const int grund = errno;
        // Only a refusal of the folder leads to the fallback; a full disk would leave the
        // target half-written.
        if (vorhanden && (grund == EACCES || grund == EPERM))
            return AnOrtUndStelleSchreiben(ziel, daten);
        return Fehler(MeldungsArt::KannNichtAnlegen, muster, grund);
    }
    const std::filesystem::path temp(muster);

    int fehler = 0;
    bool ok = AllesSchreiben(fd, daten, fehler);
    if (ok && ::fsync(fd) != 0) {
        fehler = errno;
        ok = false;
    }
    if (ok) {
        if (!vorhanden) {
            const mode_t maske = ::umask(0);
            ::umask(maske);
            modus = 0666 & ~maske;
        }
        ::fchmod(fd, modus);
    }
    if (::close(fd) != 0 && ok) {
        fehler = errno;
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
        fehler = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fehler(MeldungsArt::SchreibenFehlgeschlagen, ziel, fehler);
    }
    return std::nullopt;
}

std::optional<Meldung> DateiSicherSchreiben(
    const std::filesystem::path& ziel, std::string_view daten)
{
    return DateiSicherSchreiben(
        ziel, std::span(reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()));
}

} // namespace dachvis
