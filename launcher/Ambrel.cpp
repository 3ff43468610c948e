// Ambrel: the program the install disc starts on its own. It looks in the current user's
// registry for an installed game; if there is one it starts the installed launcher program,
// otherwise the disc's setup program from the current folder. It shows nothing, reads no
// argument, and hands back the start's result as its exit code (0 when nothing was started).
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"

#include <cstdint>
#include <string>

namespace {

const char* const kInstallKey = "Software\\Varnix Qelt\\TolvaneLive\\";
const char* const kInstalledValue = "QuessalyInstalled";
const char* const kPathValue = "Path";
const char* const kLauncherFolder = "\\launcher";
const char* const kLauncherProgram = "\\launcher\\OstrikLauncher.exe";
const char* const kSetupProgram = "setup.exe";

// Any failure (no key, no value, another type, not exactly 4 bytes) gives the default.
int ReadRegistryDword(Platform::RegistryKey key, const std::string& name, int32_t* out, int32_t defaultValue) {
    uint32_t value = 0;
    if (Platform::RegistryQueryDword(key, name, &value) == Platform::RegistryStatus::Ok)
        *out = static_cast<int32_t>(value);
    else
        *out = defaultValue;
    return 0;
}

// The string is read whole, however long; any failure gives the default.
int ReadRegistryString(Platform::RegistryKey key, const std::string& name, std::string* out, const char* defaultValue) {
    if (Platform::RegistryQueryString(key, name, out) != Platform::RegistryStatus::Ok) *out = defaultValue;
    return 0;
}

} // namespace

int main() {
    std::string path;
    std::string workingFolder;

    // A failed open leaves a null key, and the reads below then give their defaults.
    Platform::RegistryKey key = nullptr;
    Platform::RegistryCreateKey(kInstallKey, &key);
    int32_t installed = 0;
    ReadRegistryDword(key, kInstalledValue, &installed, 0);
    Platform::RegistryCloseKey(key);

    if (installed == 1) {
        key = nullptr;
        Platform::RegistryCreateKey(kInstallKey, &key);
        ReadRegistryString(key, kPathValue, &path, "");
        Platform::RegistryCloseKey(key);
        if (path.empty()) return 0;
        // A path that ends in a separator gives a doubled one here; the file helpers collapse it.
        const std::string command = path + kLauncherProgram;
        workingFolder = path + kLauncherFolder;
        return Platform::StartProgram(command, {}, workingFolder);
    }
    return Platform::StartProgram(kSetupProgram, {}, std::string());
}
