#include "tests/support/engine_fixture.h"

#include "engine/core/random.h"
#include "engine/loop/engine_reset.h"
#include "engine/time/time.h"

namespace Vantle::Testing {

void ResetEngine() {
    Engine::ResetEngineState();
    Engine::Time::Loop::Reset(Engine::DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    Engine::Random::InitState(1);
}

EngineTest::EngineTest() {
    ResetEngine();
}
EngineTest::~EngineTest() {
    ResetEngine();
}

}  // namespace Vantle::Testing
