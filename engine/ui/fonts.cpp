/*
 * Loads fonts by name on first request and keeps them in the current world's state, so later
 * requests in that world return the same object.
 */
#include "engine/ui/fonts.h"

#include <map>
#include <memory>
#include <string>

#include "base/log.h"
#include "engine/core/world.h"

namespace Vantle::Engine {
namespace {

struct FontsState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Fonts;
    // The transparent `std::less<>` lets `Get` search with a `string_view` without building a
    // string first.
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

std::map<std::string, std::unique_ptr<Font>, std::less<>>& Loaded() {
    return World::Current().Get<FontsState>().fonts;
}

}  // namespace

std::filesystem::path Fonts::Folder() {
#ifdef __EMSCRIPTEN__
    return "/fonts";  // packed with the content by the web build (tools/web.sh)
#else
    return "/usr/share/fonts/truetype/dejavu";
#endif
}

// Sums over the fonts loaded so far in the current world, and loads none itself.
int Fonts::AtlasesBaked() {
    int baked = 0;
    for (const auto& [name, font] : Loaded()) baked += font->BakedAtlases();
    return baked;
}

const Font& Fonts::Get(std::string_view name) {
    auto& fonts = Loaded();
    if (auto it = fonts.find(name); it != fonts.end()) return *it->second;
    std::filesystem::path file = Folder() / (std::string(name) + ".ttf");
    // The default name skips this check, so the recursive call below goes one level deep; if the
    // default's own file is missing, the `Font` constructor throws.
    if (name != Default && !std::filesystem::exists(file)) {
        Base::Log::Warning("Font '" + std::string(name) + "' not found in " + Folder().string() + "; using " +
                           std::string(Default) + ". Name a file of that folder without '.ttf'.");
        // The fallback is stored under the default's name only, so the missing name is looked for
        // on disk again at its next request.
        const Font& fallback = Get(Default);
        return fallback;
    }
    auto& slot = fonts[std::string(name)];
    slot = std::make_unique<Font>(file);
    return *slot;
}

}  // namespace Vantle::Engine
