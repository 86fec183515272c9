// Stored preferences read from a file of any content: what is kept saves to a file that reads
// back to the same file, and an original not read whole is kept aside byte for byte.
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

namespace Files = engine::Files;
using engine::PlayerPrefs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder();
    engine::LogCapture quiet;
    std::error_code ignored;
    std::filesystem::remove_all(Files::ConfigPath(), ignored);
    const std::string original(fuzz::Text(data, size));
    const std::string path = PlayerPrefs::FilePath();
    if (!Files::WriteAllText(path, original)) return 0;
    PlayerPrefs::Unload();
    PlayerPrefs::HasKey("language");
    if (!Files::Exists(path)) {
        const std::string aside = path + ".unreadable";
        fuzz::Check(Files::ReadAllText(aside, original.size()) == original, "original kept aside whole");
    }
    fuzz::Check(PlayerPrefs::Save(), "preferences save");
    const std::string written = Files::ReadAllText(path).value_or("<unreadable>");
    PlayerPrefs::Unload();
    fuzz::Check(PlayerPrefs::Save(), "preferences save again");
    fuzz::Check(Files::ReadAllText(path) == written, "preferences round trip");
    fuzz::Check(!Files::Exists(path + ".unreadable.1"), "a saved file reads whole");
    PlayerPrefs::Unload();
    return 0;
}
