#pragma once
#include <vector>

#include "engine/reflection/asset.h"
#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::PoolingSystem {

/// One pool to fill at launch: the template component and how many copies to make.
struct PoolSettings {
    Vantle::Engine::Ref<Vantle::Engine::Component> original;
    int amount = 0;

    static void Describe(Vantle::Engine::TypeBuilder<PoolSettings>& t);
};

/// The pools made at launch ("Pooling System/Settings").
class PoolingSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(PoolingSettings)
public:
    std::vector<PoolSettings> poolsSettings;

    static void Describe(Vantle::Engine::TypeBuilder<PoolingSettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::PoolingSystem
