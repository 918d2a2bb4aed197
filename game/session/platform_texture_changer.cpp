/*
 * Gives a platform mesh its material the first time the component is enabled. The platform's
 * style, authored as a content field, and the location type held by GameManager together pick one
 * shared material from the loaded data. If the data or the renderer is missing, a warning is
 * logged and the mesh stays as it was.
 */
#include "game/session/platform_texture_changer.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/materials_platforms_data.h"

namespace Vantle::Scripts::Game {

void PlatformTextureChanger::Describe(Engine::TypeBuilder<PlatformTextureChanger>& t) {
    t.Field("platformType", &PlatformTextureChanger::platformType);
}

void PlatformTextureChanger::OnEnable() {
    if (dressed) return;
    // Set before the lookups, so an attempt that fails counts too: enabling the object again
    // neither retries nor logs again.
    dressed = true;
    const Data::MaterialsPlatformsData* data = Managers::GameDataManager::MaterialsPlatformsData();
    if (!data) {
        // Without the data the mesh keeps the material it was authored with rather than none.
        Base::Log::Error("Error?");
        Base::Log::Warning("PlatformTextureChanger on \"" + gameObject().Name() +
                           "\": no \"Materials Data\" loaded; the platform keeps its own material");
        return;
    }
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        Base::Log::Warning("PlatformTextureChanger on \"" + gameObject().Name() +
                           "\": no MeshRenderer to dress");
        return;
    }
    renderer->SetSharedMaterial(data->Shared(platformType, Managers::GameManager::LocationType()));
}

}  // namespace Vantle::Scripts::Game
