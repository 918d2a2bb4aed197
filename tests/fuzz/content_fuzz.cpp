// Fuzz target: one content file of any bytes among the real content (the first byte picks its kind:
// template or data JSON, animation clip, animator controller). A bad file is a ContentError naming
// the file; set VANTLE_FUZZ_STRICT=1 to stop at any other exception as well.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "game/bootstrap/register_types.h"

namespace {
namespace fs = std::filesystem;

// A copy of the shipped content with one file of the fuzzer's, so that its references resolve.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path r = fs::temp_directory_path() / ("vantle-fuzz-content-" + std::to_string(getpid()));
        fs::remove_all(r);
        fs::create_directories(r);
        fs::copy(VANTLE_CONTENT_RESOURCES, r / "Resources", fs::copy_options::recursive);
        fs::create_directories(r / "Resources" / "Fuzz");
        Vantle::Base::Log::SetEnabled(false);
        Vantle::Scripts::Game::RegisterTypes();
        return r / "Resources";
    }();
    return root;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const kinds[] = {".json", ".anim", ".controller"};
    const fs::path& root = Root();
    for (const auto& entry : fs::directory_iterator(root / "Fuzz")) fs::remove(entry.path());
    std::ofstream(root / "Fuzz" / (std::string("Input") + kinds[data[0] % 3]), std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    Vantle::Engine::Resources::SetRoot(root);
    Vantle::Engine::Resources::Clear();
    try {
        Vantle::Engine::Resources::LoadEntry("Fuzz/Input", false);
    } catch (const Vantle::Engine::ContentError&) {
    } catch (const std::exception& e) {
        // Animation files report their errors the same way, as runtime errors.
        if (std::string_view(e.what()).starts_with("Content error in Fuzz/Input")) return 0;
        // Bad content that is not reported as a content error names no file: worth a look.
        static std::set<std::string> seen;
        if (seen.insert(e.what()).second)
            std::fprintf(stderr, "content_fuzz: not a content error: %s\n", e.what());
        if (std::getenv("VANTLE_FUZZ_STRICT")) std::abort();
    }
    return 0;
}
