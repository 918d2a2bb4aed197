#pragma once
// A fresh engine for each test: empty scenes, clocks at zero, no hooks, no sequences.
#include <gtest/gtest.h>

#include "engine/loop/game_loop.h"

namespace Vantle::Testing {

/// Tears down everything the engine holds, so that the next test starts from a fresh process state.
void ResetEngine();

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    Engine::GameLoop loop;
};

}  // namespace Vantle::Testing
