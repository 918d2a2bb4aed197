#include "engine/resources/engine_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/resources/type_registry.h"

namespace Vantle::Engine {

void RegisterEngineTypes() {
    // Sounds and pictures come from their own file formats; registering them gives them their names
    // for messages and tools.
    TypeRegistry::Add<AudioClip>();
    TypeRegistry::Add<Texture>();
}

}  // namespace Vantle::Engine
