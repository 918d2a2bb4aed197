#pragma once
// A fresh engine whose resource root is the test fixtures folder, with the test types registered.
#include "engine/resources/resources.h"
#include "tests/engine/resources/test_types.h"
#include "tests/support/engine_fixture.h"

namespace Vantle::Testing {

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        RegisterTestTypes();
        Engine::Resources::SetRoot(VANTLE_RESOURCE_FIXTURES);
    }
};

}  // namespace Vantle::Testing
