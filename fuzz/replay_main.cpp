// Runs a fuzz target over saved inputs without the fuzzer: every file named on the command
// line, and every file in every folder named there. For the normal build and its tests.
// Paths after "--wenn-vorhanden" may be missing: the folder of inputs that once crashed a
// target appears only with the first such input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

bool Abspielen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "Nicht lesbar: %s\n", datei.c_str());
        return false;
    }
    const std::vector<char> bytes { std::istreambuf_iterator<char>(ein),
        std::istreambuf_iterator<char>() };
    // A copy of its own size, so that AddressSanitizer sees a read past the input's end.
    const std::vector<std::uint8_t> eingabe(bytes.begin(), bytes.end());
    std::fprintf(stderr, "%s (%zu Bytes)\n", datei.c_str(), eingabe.size());
    LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int gespielt = 0;
    bool optional = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--wenn-vorhanden") {
            optional = true;
            continue;
        }
        const std::filesystem::path pfad(argv[i]);
        std::vector<std::filesystem::path> dateien;
        std::error_code ec;
        if (optional && !std::filesystem::exists(pfad, ec))
            continue;
        if (std::filesystem::is_directory(pfad, ec)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad, ec))
                if (eintrag.is_regular_file())
                    dateien.push_back(eintrag.path());
            std::sort(dateien.begin(), dateien.end());
        } else {
            dateien.push_back(pfad);
        }
        for (const auto& datei : dateien) {
            if (!Abspielen(datei))
                return 1;
            ++gespielt;
        }
    }
    // A replay that ran nothing has shown nothing; say so rather than pass.
    if (gespielt == 0) {
        std::fprintf(stderr, "Keine Eingaben gefunden\n");
        return 1;
    }
    std::printf("%d Eingaben ohne Befund\n", gespielt);
    return 0;
}
