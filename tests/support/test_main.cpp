#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/log.h"
#include "engine/resources/resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Vantle::Base::Log::Initialize();
    // Tests read the authored content of this checkout; a game run inside a test finds it the same way.
    Vantle::Engine::Resources::SetDefaultRoot(std::filesystem::path(VANTLE_CONTENT_DIR) / "Resources");
    setenv("VANTLE_CONTENT", VANTLE_CONTENT_DIR, 0);
    return RUN_ALL_TESTS();
}
