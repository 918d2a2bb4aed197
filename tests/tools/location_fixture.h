#pragma once
// The game's types on a fresh engine, and a location from the resource folder instantiated in the
// scene with one frame run, so that its lists are filled and ray casts see its colliders.
#include <string>

#include "game/session/location_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {

class LocationTest : public FrameworkTest {
protected:
    LocationTest();
    ~LocationTest() override;

    /// "Locations/Location `level`" instantiated in the scene in place of the one before, or null (with
    /// a test failure).
    const Scripts::Game::Managers::LocationManager* Instantiate(int level);

private:
    Engine::GameObject* current = nullptr;
};

}  // namespace Vantle::Testing
