#pragma once
// A fresh engine and framework for each test, with the save file in a new temporary folder and the
// game's real content as resources.
#include <filesystem>

#include "tests/support/engine_fixture.h"

namespace Vantle::Testing {

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;
    /// Closes and reopens the save file, as a restart of the game would.
    void Restart();

    std::filesystem::path dataDir;
};

}  // namespace Vantle::Testing
