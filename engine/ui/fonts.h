#pragma once
#include <filesystem>
#include <string_view>

#include "engine/ui/font.h"

namespace Vantle::Engine {

/// The fonts texts name ("DejaVuSans", "DejaVuSans-Bold": the file names of fonts-dejavu-core
/// without ".ttf"), loaded once and kept for the process. Main thread only.
class Fonts {
public:
    /// The name a text uses when it names none.
    static constexpr std::string_view Default = "DejaVuSans";
    /// The font of that name; an unknown name logs a warning and gives the default font.
    static const Font& Get(std::string_view name);
    /// Where the font files are looked for.
    static std::filesystem::path Folder();
    /// How many glyph atlases the loaded fonts have baked (benchmarks watch for bakes during play).
    static int AtlasesBaked();
};

}  // namespace Vantle::Engine
