#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/session/location_data.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Managers {

/// The root of a location template ("Locations/Location N"): the player data loads it, the level
/// session instantiates it. The platform chain it holds is read by the level session and the player.
class LocationManager : public Engine::Component {
    VANTLE_COMPONENT(LocationManager)
public:
    /// The look of this location, or null when the template names none.
    const Data::LocationData* LocationData() const { return locationData.Get(); }
    /// The platforms in authored order, taken when the location is created from the platforms
    /// active then: index 0 is where the character starts, the last is the finish.
    const std::vector<Engine::Ref<PlatformManager>>& Platforms() const { return platforms; }

    static void Describe(Engine::TypeBuilder<LocationManager>& t);

protected:
    void Awake() override;

private:
    Engine::Ref<Data::LocationData> locationData;
    std::vector<Engine::Ref<PlatformManager>> platforms;
};

}  // namespace Vantle::Scripts::Game::Managers
