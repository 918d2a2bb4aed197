// Fuzz target: a save file of any bytes. Opening it must salvage and move aside a damaged file or use it,
// every load must give a value or the default, never crash.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/log.h"
#include "platform/save/save_file.h"

namespace {
namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("vantle-fuzz-save-" + std::to_string(getpid()));
        fs::create_directories(f);
        Vantle::Base::Log::SetEnabled(false);
        return f;
    }();
    return folder;
}

template <class T>
void LoadAll(Vantle::Platform::SaveFile& file, const T& fallback) {
    for (const char* key : {"CurrentLevel", "CurrentLocationIndex", "TV_CA", "TV_LTO", "FirstTimeLaunchGame",
                            "CurrentGamePlayProgress", "TV_M", "IsNoAdsActivated"})
        (void)file.Load<T>(key, fallback);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    std::ofstream(folder / "save.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto file = Vantle::Platform::SaveFile::Open(folder);
    LoadAll<bool>(*file, false);
    LoadAll<std::int32_t>(*file, 0);
    LoadAll<float>(*file, 0.0f);
    LoadAll<double>(*file, 0.0);
    LoadAll<Vantle::Base::DateTime>(*file, {});
    LoadAll<nlohmann::json>(*file, nullptr);
    file->Save("CurrentLevel", std::int32_t{2});
    (void)file->Exists("CurrentLevel");
    return 0;
}
