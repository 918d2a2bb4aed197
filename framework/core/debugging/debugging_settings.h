#pragma once
#include "engine/reflection/asset.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

/// Whether the log and the developer overlays are on ("Debugging System/Settings").
class DebuggingSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(DebuggingSettings)
public:
    bool logsEnabled = true;

    static void Describe(Vantle::Engine::TypeBuilder<DebuggingSettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
