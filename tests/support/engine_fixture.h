#pragma once
// A fresh engine for each test: a world of its own (empty scenes, clocks at zero, no sequences) and a
// loop without hooks.
#include <gtest/gtest.h>

#include "engine/loop/game_loop.h"

namespace Vantle::Testing {

/// Ends the test's engine world and starts a fresh one (clocks at 2026-01-01 12:00, seed 1), as a
/// new process would find it. The first call makes the test world; it stands over the process's
/// default world until the `EngineTest` that made it ends.
void ResetEngine();

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    Engine::GameLoop loop;
};

}  // namespace Vantle::Testing
