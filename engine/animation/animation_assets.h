#pragma once
// Clips and controllers as content assets: "Animations/Humanoid Walk.anim" and
// "Animations/Humanoid.controller" are JSON files in the formats of `AnimationClip::FromJson` and
// `AnimatorController::FromJson`; a controller names its clips by resource path.
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/reflection/asset.h"

namespace Vantle::Engine {

/// A clip file.
class AnimationClipAsset : public Asset {
    VANTLE_ASSET(AnimationClipAsset)
public:
    std::shared_ptr<const AnimationClip> clip;
};

/// A controller file.
class AnimatorControllerAsset : public Asset {
    VANTLE_ASSET(AnimatorControllerAsset)
public:
    std::shared_ptr<const AnimatorController> controller;
};

/// Teaches the resource loader the ".anim" and ".controller" files.
void RegisterAnimationLoaders();

}  // namespace Vantle::Engine
