#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/physics/builders/hinged_chain_builder.h"
#include "engine/physics/builders/ragdoll_builder.h"
#include "engine/rope/rope.h"
#include "engine/scene/scene.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// FNV-1a over the bits of every pose.
struct PoseHash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    void Add(const Transform& t) {
        Vector3 p = t.Position();
        Quaternion q = t.Rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Add(f);
    }
};

void AddPoses(const GameObject& o, PoseHash& hash) {
    hash.Add(o.transform());
    for (const auto& child : o.Children()) AddPoses(*child, hash);
}

class DeterminismTest : public Vantle::Testing::EngineTest {
protected:
    // Ragdolls piling onto boxes, a hinged chain and a rope dragging one ragdoll, for 500 steps.
    std::uint64_t Run() {
        Vantle::Testing::ResetEngine();
        GameLoop run;
        Vantle::Testing::AddGround();
        for (int i = 0; i < 4; ++i) Vantle::Testing::AddGround({i * 1.5f - 2, 0.5f, 0}, {1, 1, 1});
        std::vector<Ragdoll> dolls;
        for (int i = 0; i < 3; ++i)
            dolls.push_back(RagdollBuilder::Build({.position = {i * 0.7f - 0.7f, 1.5f + i, i * 0.3f}}));
        HingedChainBuilder::Build({.links = 4, .start = {3, 4, 0}});
        auto* anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition({-4, 6, 0});
        auto* rope = anchor->AddComponent<Rope>();
        rope->SetEnds(&anchor->transform(), {}, &dolls[0].Pelvis()->transform(), {});
        rope->SetRestLength(2);
        dolls[1].Pelvis()->SetVelocity({2, 0, 1});

        for (int frames = 0; frames < 600; ++frames) run.Frame();  // 600 frames of 1/60 s = 500 steps
        PoseHash hash;
        for (const auto& root : SceneManager::GetActiveScene().Roots()) AddPoses(*root, hash);
        for (Vector3 p : rope->Particles())
            for (float f : {p.x, p.y, p.z}) hash.Add(f);
        return hash.value;
    }
};

// The poses of a known-good run. A change of the physics, the rope or the frame order changes it:
// update it on purpose, in the same change, after looking at what moved.
constexpr std::uint64_t kKnownGoodHash = 13204037251795077184ull;

TEST_F(DeterminismTest, TheSceneEndsInTheKnownGoodPoses) {
    EXPECT_EQ(Run(), kKnownGoodHash);
}

TEST_F(DeterminismTest, SameSceneTwiceGivesBitIdenticalPoses) {
    std::uint64_t first = Run();
    std::uint64_t second = Run();
    EXPECT_EQ(first, second);
}

}  // namespace
