#pragma once
// Characters as content: "Models/Humanoid" is a binary glTF file (.glb) written by the art scripts
// under tools/art. It holds one skinned mesh whose joints are named after the bones of the game's
// rig, and the clips keyed on those joints.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/reflection/asset.h"
#include "engine/render/mesh.h"

namespace Vantle::Engine {

/// A model file: its skinned mesh and its clips, in the engine's axes (x right, y up, z forward).
class ModelAsset : public Asset {
    VANTLE_ASSET(ModelAsset)
public:
    /// The mesh, its `Skin` set; shared by every renderer that draws it.
    std::shared_ptr<const Mesh> mesh;
    /// The clips by the names the file gives them, each track on a joint's bone path.
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// The clip called `name`, or null.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;

    /// Reads a binary glTF file. Throws `ContentError` naming `file` and the part of the file
    /// ("skins[0]", "meshes[0].primitives[0].JOINTS_0") that does not fit.
    static std::unique_ptr<ModelAsset> LoadGlb(const std::filesystem::path& path, const std::string& file);
};

/// Teaches the resource loader the ".glb" files.
void RegisterModelLoader();

}  // namespace Vantle::Engine
