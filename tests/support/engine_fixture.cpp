/*
 * Keeps the one world that tests run in and rebuilds it, with clock and random seed fixed, on
 * request.
 */
#include "tests/support/engine_fixture.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace Vantle::Testing {
namespace {

std::unique_ptr<Engine::World>& TestWorld() {
    static std::unique_ptr<Engine::World> world;
    return world;
}

}  // namespace

void ResetEngine() {
    // Destroys the old world first; the assignment alone would build the new one beside it.
    TestWorld().reset();
    TestWorld() = std::make_unique<Engine::World>();
    Engine::Time::Loop::Reset(Base::DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    Engine::Random::InitState(1);
}

EngineTest::EngineTest() {
    ResetEngine();
}
EngineTest::~EngineTest() {
    TestWorld().reset();
}

}  // namespace Vantle::Testing
