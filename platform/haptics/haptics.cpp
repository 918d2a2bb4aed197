#include "platform/haptics/haptics.h"

namespace Vantle::Platform {
namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> played;
    return played;
}
}  // namespace

void Haptics::Play(const std::string& preset) {
    // Desktop machines have no rumble device for these presets; the record is what tests and the
    // trace need. A phone build plays the preset through the device's feedback generator here.
    Log().push_back(preset);
    if (onPlay) onPlay(preset);
}

const std::vector<std::string>& Haptics::Played() {
    return Log();
}

void Haptics::Reset() {
    Log().clear();
    onPlay = nullptr;
}

}  // namespace Vantle::Platform
