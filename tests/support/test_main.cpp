#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Vantle::Engine::Log::Initialize();
    return RUN_ALL_TESTS();
}
