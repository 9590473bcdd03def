#include "temp_ordner.h"

#include "fuzz_eingabe.h"

#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace dachvis::fuzz {

namespace {

class Ordner
{
public:
    Ordner()
    {
        // Memory-backed where the system has it: the settings are written safely, with a sync
        // of the disk each time, and on a real disk that would dominate every run.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path basis
            = ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
        pfad_ = basis / ("dachvis_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(pfad_, ec);
        std::filesystem::create_directories(pfad_, ec);
        FUZZ_PRUEFEN(!ec);
    }
    ~Ordner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

} // namespace

const std::filesystem::path& TempOrdner()
{
    static const Ordner ordner;
    return ordner.Pfad();
}

void DateiFuellen(const std::filesystem::path& datei, std::string_view bytes)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    aus.close();
    FUZZ_PRUEFEN(aus.good());
}

void DateiFuellen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes)
{
    DateiFuellen(
        datei, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace dachvis::fuzz
