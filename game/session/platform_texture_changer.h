#pragma once
#include "engine/scene/component.h"
#include "game/session/platform_type.h"

namespace Vantle::Scripts::Game {

/// Dresses a platform mesh for the location it stands in: when first enabled it takes the material of
/// "Materials Data" for its style and the current location's type (`GameManager::LocationType`) and
/// sets it on the mesh renderer of its object. The level session makes the location with every
/// platform active, so all are dressed then; the session sets the location's type before.
class PlatformTextureChanger final : public Engine::Component {
    VANTLE_COMPONENT(PlatformTextureChanger)
public:
    /// The platform's style.
    Data::PlatformType PlatformType() const { return platformType; }
    void SetPlatformType(Data::PlatformType value) { platformType = value; }

    static void Describe(Engine::TypeBuilder<PlatformTextureChanger>& t);

protected:
    void OnEnable() override;

private:
    Data::PlatformType platformType = Data::PlatformType::Port;
    bool dressed = false;
};

}  // namespace Vantle::Scripts::Game
