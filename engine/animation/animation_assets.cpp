/*
 * Registers two file loaders: a clip file becomes one shared clip, while a controller file also
 * loads the clips it names as it is read, through a resolver that tells clip files from clips
 * inside model files.
 */
#include "engine/animation/animation_assets.h"

#include "engine/reflection/content_error.h"
#include "engine/render/model_asset.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"

namespace Vantle::Engine {

void RegisterAnimationLoaders() {
    Resources::AddLoader(".anim", [](const std::filesystem::path& path, const std::string& file) {
        auto asset = std::make_unique<AnimationClipAsset>();
        asset->clip =
            std::make_shared<AnimationClip>(AnimationClip::FromJson(ReadJsonFile(path, file), file));
        return std::unique_ptr<Asset>(std::move(asset));
    });
    Resources::AddLoader(".controller", [](const std::filesystem::path& path, const std::string& file) {
        // Null from here makes `AnimatorController::FromJson` fail at the field that names the
        // clip.
        auto resolve = [](const std::string& clipPath) -> std::shared_ptr<const AnimationClip> {
            // "Models/Humanoid#Walk 1": a clip inside a model file.
            if (const auto hash = clipPath.find('#'); hash != std::string::npos) {
                // "Models/Humanoid#Walk 1" splits into the model path "Models/Humanoid" and the
                // clip name "Walk 1".
                const auto* model = Resources::Load<ModelAsset>(clipPath.substr(0, hash));
                return model ? model->Clip(clipPath.substr(hash + 1)) : nullptr;
            }
            const auto* clip = Resources::Load<AnimationClipAsset>(clipPath);
            // Hands on the shared pointer, so the controller holds the clip itself.
            return clip ? clip->clip : nullptr;
        };
        auto asset = std::make_unique<AnimatorControllerAsset>();
        asset->controller = AnimatorController::FromJson(ReadJsonFile(path, file), file, resolve);
        return std::unique_ptr<Asset>(std::move(asset));
    });
}

}  // namespace Vantle::Engine
