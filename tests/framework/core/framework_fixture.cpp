/*
 * Gives each framework test a save folder of its own and clean static state, both before and after
 * it runs. The constructor registers types, resets the managers and opens the save; the destructor
 * undoes this, and Restart reopens the same folder in between.
 */
#include "tests/framework/core/framework_fixture.h"

#include <random>

#include "base/reset_registry.h"
#include "engine/loop/engine_types.h"
#include "framework/core/bootstrap/register_framework_types.h"
#include "framework/core/save/save_manager.h"
#include "platform/browser/web_browser.h"
#include "platform/haptics/haptics.h"

namespace Vantle::Testing {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

FrameworkTest::FrameworkTest() {
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() / ("vantle-test-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    Engine::RegisterEngineTypes();
    Tolvar::Scripts::RegisterFrameworkTypes();
    Vantle::Base::ResetRegistry::ResetAll();
    Platform::Haptics::Reset();
    // No test ever starts the system's browser.
    Platform::WebBrowser::Reset();
    Platform::WebBrowser::SetOpener(Platform::WebBrowser::Recording());
    SaveManager::Open(dataDir.string());
}

FrameworkTest::~FrameworkTest() {
    ResetEngine();  // components unregister before the managers forget their state
    Vantle::Base::ResetRegistry::ResetAll();
    Platform::Haptics::Reset();
    Platform::WebBrowser::Reset();
    Platform::WebBrowser::SetOpener(Platform::WebBrowser::Recording());
    // The save is closed before its folder is deleted, so nothing is still using the files.
    SaveManager::Close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Only the save is reopened here; a caller imitating a new process must reset the managers itself
// first.
void FrameworkTest::Restart() {
    SaveManager::Close();
    SaveManager::Open(dataDir.string());
}

}  // namespace Vantle::Testing
