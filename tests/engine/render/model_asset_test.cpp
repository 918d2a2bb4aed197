// Model files: a figure's joints, bind pose and clips come out in our axes, and a damaged or
// unsuitable file is refused with its name and the part that does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/reflection/content_error.h"
#include "engine/render/model_asset.h"

namespace Vantle::Engine {
namespace {

const std::filesystem::path Humanoid =
    std::filesystem::path(VANTLE_CONTENT_DIR) / "Resources/Models/Humanoid.glb";

std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A binary glTF holding only `json`.
std::string Glb(std::string json) {
    while (json.size() % 4 != 0) json += ' ';
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    return "glTF" + u32(2) + u32(static_cast<std::uint32_t>(12 + 8 + json.size())) +
           u32(static_cast<std::uint32_t>(json.size())) + "JSON" + json;
}

TEST(ModelAssetTest, TheHumanoidRestsWhereItsRigDoesAndFacesForward) {
    const auto model = ModelAsset::LoadGlb(Humanoid, "Models/Humanoid.glb");
    const SkinnedGeometry& skin = *model->mesh->Skin();
    ASSERT_EQ(skin.bones.size(), 11u);
    EXPECT_EQ(skin.bones[0], "Pelvis");
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        if (skin.bones[i] != "Pelvis/Spine/LeftUpperArm") continue;
        // The left arm is on the left (-x), at the shoulder's height.
        EXPECT_NEAR(-skin.inverseBind[i].Get(0, 3), -0.25f, 1e-4f);
        EXPECT_NEAR(-skin.inverseBind[i].Get(1, 3), 1.65f, 1e-4f);
    }
    // The eyes are the frontmost points: the figure faces +z.
    float front = -1;
    for (const SkinVertex& v : skin.vertices) front = std::max(front, v.position.z);
    EXPECT_GT(front, 0.18f);
    EXPECT_EQ(skin.indices.size() % 3, 0u);
    ASSERT_NE(model->Clip("Walk 1"), nullptr);
    EXPECT_NEAR(model->Clip("Walk 1")->Length(), 1.0f, 1e-3f);
    EXPECT_EQ(model->Clip("Run"), nullptr);
}

TEST(ModelAssetTest, ADamagedOrUnskinnedFileIsRefusedByName) {
    std::ifstream in(Humanoid, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string bytes;
        const char* where;
    };
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2), ""},
        {"not glTF", "hello, world", ""},
        {"no skin", Glb(R"({"asset":{"version":"2.0"},"nodes":[{"name":"Pelvis"}]})"), "nodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Write("vantle-model-test.glb", c.bytes);
        try {
            ModelAsset::LoadGlb(path, "Models/Broken.glb");
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "Models/Broken.glb");
            EXPECT_EQ(e.ObjectPath(), c.where);
        }
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace Vantle::Engine
