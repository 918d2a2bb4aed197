// The people drawn from model files: each template's skinned mesh has a joint on every ragdoll bone,
// resting where the bone rests, and a look for every clip its animation driver plays; the humanoid's
// walk hangs its arms and steps its feet one after the other, and no figure's clip holds a T.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/enemies/animation_controller.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// The empty subclass gives these tests a suite name of their own; the platform that the copies
// hang from comes with EnemyScene.
class CharacterModelsTest : public EnemyScene {};

// Climbs from the bone and puts each parent's name in front, stopping before top, so an upper arm
// gives "Pelvis/Spine/LeftUpperArm", the form in which the skin lists its bones. If top were no
// ancestor, the climb would run on to the root, so callers must check that first.
std::string PathBelow(const Engine::Transform& bone, const Engine::Transform& top) {
    std::string path = bone.gameObject().Name();
    for (const Engine::Transform* t = bone.Parent(); t && t != &top; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// Adds up local offsets and ignores turns and scales, so the sum is the bone's place below top
// only while the bones in between rest unturned and at scale one. The offset of top itself is left
// out.
Vector3 RestPosition(const Engine::Transform& bone, const Engine::Transform& top) {
    Vector3 p{};
    for (const Engine::Transform* t = &bone; t && t != &top; t = t->Parent()) p = p + t->LocalPosition();
    return p;
}

TEST_F(CharacterModelsTest, EveryRagdollBoneHasAJointAndEveryPlayedClipALook) {
    for (const char* path :
         {"Enemies/Humanoid", "Enemies/Standing Humanoid", "Enemies/Armoured Humanoid", "Enemies/Boss"}) {
        SCOPED_TRACE(path);
        const GameObject* enemy = Engine::Resources::Load<GameObject>(path);
        ASSERT_NE(enemy, nullptr);
        GameObject* copy = Engine::Instantiate(*enemy, &platform->transform());
        auto* drawn =
            copy->transform().Find("Model")->gameObject().GetComponent<Engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(drawn->SharedMesh() && drawn->SharedMesh()->Skin());
        const Engine::SkinnedGeometry& skin = *drawn->SharedMesh()->Skin();
        std::map<std::string, Vector3> joints;
        // An inverse bind that only shifts holds the joint's position negated, so turning the sign
        // of its last column gives the rest position back: a stored height of -1 reads as 1. This
        // does not hold for a bind with a turn or a scale.
        for (std::size_t i = 0; i < skin.bones.size(); ++i)
            joints[skin.bones[i]] = {-skin.inverseBind[i].Get(0, 3), -skin.inverseBind[i].Get(1, 3),
                                     -skin.inverseBind[i].Get(2, 3)};
        int bodies = 0;
        for (const auto* body : copy->GetComponentsInChildren<Engine::Rigidbody>(true)) {
            const Engine::Transform& bone = body->transform();
            const Engine::Transform& top = copy->transform().Find("Model")->transform();
            // PathBelow and RestPosition stop at top, so they mean something only for bodies
            // beneath it.
            if (!bone.IsChildOf(top)) continue;
            ++bodies;
            const std::string bonePath = PathBelow(bone, top);
            // Must come before the lookup below: operator[] on a map adds a missing path as a zero
            // vector, and the bone would then be measured against the origin.
            ASSERT_TRUE(joints.count(bonePath)) << bonePath;
            const Vector3 rest = RestPosition(bone, top);
            EXPECT_LT(Vector3::Distance(joints[bonePath], rest), 1e-3f) << bonePath;
        }
        // Keeps the loop honest, since a model with no bodies under it would otherwise pass
        // without a single comparison.
        EXPECT_EQ(bodies, 11);

        auto* animator = copy->transform().Find("Model")->gameObject().GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator && animator->Controller());
        // The names still waiting for a state that plays them. A template without the driver is
        // held to "Idle" alone.
        std::vector<std::string> played{"Idle"};
        if (auto* driver = copy->transform()
                               .Find("Model")
                               ->gameObject()
                               .GetComponent<Scripts::Game::Controllers::Enemy::AnimationController>()) {
            played.insert(played.end(), driver->walkAnimations.begin(), driver->walkAnimations.end());
            played.insert(played.end(), driver->attackAnimations.begin(), driver->attackAnimations.end());
        }
        for (const auto& state : animator->Controller()->States()) {
            if (!state.settings.clip) continue;
            // Removes every equal entry, so a clip that the driver lists twice, or that two states
            // share, is settled at its first match.
            std::erase(played, state.settings.clip->Name());
            ASSERT_NE(state.settings.lookClip, nullptr) << state.settings.name;
            EXPECT_NEAR(state.settings.lookClip->Length(), state.settings.clip->Length(), 0.05f)
                << state.settings.name;
            for (const auto& track : state.settings.lookClip->Tracks())
                EXPECT_TRUE(joints.count(track.bone)) << state.settings.name << ": " << track.bone;
        }
        // The message is built only when the check fails, and then at least one name is left for
        // front() to return.
        EXPECT_TRUE(played.empty()) << "no state plays " << played.front();
        Engine::Destroy(copy);
    }
}

TEST_F(CharacterModelsTest, ThePlayersFigurePlaysItsClipsOnItsOwnJoints) {
    const auto* model = Engine::Resources::Load<Engine::ModelAsset>("Models/Player");
    const auto* controller = Engine::Resources::Load<Engine::AnimatorControllerAsset>("Player/Player");
    ASSERT_TRUE(model && controller);
    const auto& bones = model->mesh->Skin()->bones;
    for (const char* parameter : {"Shoot", "Run", "Grab"})
        EXPECT_GE(controller->controller->FindParameter(Engine::Animator::StringToHash(parameter)), 0)
            << parameter;
    // Here the state's own clip is held against the mesh's bones, where the enemies' test looks at
    // the separate lookClip.
    for (const auto& state : controller->controller->States()) {
        ASSERT_NE(state.settings.clip, nullptr) << state.settings.name;
        for (const auto& track : state.settings.clip->Tracks())
            EXPECT_NE(std::find(bones.begin(), bones.end(), track.bone), bones.end()) << track.bone;
    }
}

// A joint's rotation in the model for a clip's pose at `time`: its own and its parents' keyed turns.
Quaternion ModelRotation(const Engine::AnimationClip& clip, const std::string& path, float time) {
    // Starting from no turn means that a bone without a track, or with an empty one, simply passes
    // its parent's rotation on.
    Quaternion q = Quaternion::Identity();
    std::string prefix;
    std::size_t from = 0;
    // Takes the path one step longer each round: "Pelvis", "Pelvis/Spine", then
    // "Pelvis/Spine/LeftUpperArm". On the last round slash is npos, substr returns the whole path,
    // and the bone's own turn is applied before the loop ends.
    while (true) {
        const std::size_t slash = path.find('/', from);
        prefix = path.substr(0, slash);
        // Parents are multiplied in first, each child on the right, so a child's turn is taken
        // within its parent's frame. The reverse order would give another pose.
        for (const auto& track : clip.Tracks())
            if (track.bone == prefix && !track.keys.empty()) q = q * track.Sample(time);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return q;
}

// Where the end of a bone's chain lies, for the pose at `time`: rest offsets turned by the parents.
Vector3 ModelPoint(const Engine::AnimationClip& clip, const Engine::SkinnedGeometry& skin,
                   const std::vector<std::string>& chain, Vector3 tip, float time) {
    auto rest = [&](const std::string& bone) {
        for (std::size_t i = 0; i < skin.bones.size(); ++i)
            if (skin.bones[i] == bone)
                return Vector3{-skin.inverseBind[i].Get(0, 3), -skin.inverseBind[i].Get(1, 3),
                               -skin.inverseBind[i].Get(2, 3)};
        // Marks the test as failed without leaving the lambda, so a value still has to be
        // returned.
        ADD_FAILURE() << bone;
        return Vector3{};
    };
    // The chain must not be empty and must run from parent to child. It starts at the first bone's
    // rest position, so only turns move the result, not any shift that the clip keys.
    Vector3 p = rest(chain.front());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Each link runs to the next joint; the last has none and ends at tip, an offset from that
        // joint in the rest pose.
        const Vector3 next = i + 1 < chain.size() ? rest(chain[i + 1]) : rest(chain[i]) + tip;
        p = p + ModelRotation(clip, chain[i], time) * (next - rest(chain[i]));
    }
    return p;
}

TEST_F(CharacterModelsTest, TheWalkHangsTheArmsAndStepsTheFeetInTurn) {
    const auto* model = Engine::Resources::Load<Engine::ModelAsset>("Models/Humanoid");
    ASSERT_NE(model, nullptr);
    const Engine::SkinnedGeometry& skin = *model->mesh->Skin();
    for (const char* name : {"Walk 1", "Walk 2", "Idle"}) {
        SCOPED_TRACE(name);
        auto clip = model->Clip(name);
        ASSERT_NE(clip, nullptr);
        // Both start at zero, so a foot that always leads fails: a lead running from 0.02 to 0.2
        // leaves behind at 0, which is not below -0.08.
        float ahead = 0, behind = 0;
        for (int i = 0; i <= 20; ++i) {
            const float t = clip->Length() * static_cast<float>(i) / 20.0f;
            for (const char* side : {"Left", "Right"}) {
                const std::string arm = std::string("Pelvis/Spine/") + side + "UpperArm";
                const Vector3 along =
                    ModelRotation(*clip, arm, t) * Vector3{side[0] == 'L' ? -1.0f : 1.0f, 0, 0};
                // The angle between the arm and straight down: along.y of -0.9 gives about 26
                // degrees and passes, a level arm gives 90. The clamp matters because rounding can
                // push the value just past 1, where acos returns NaN.
                const float degrees = std::acos(std::clamp(-along.y, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
                EXPECT_LE(degrees, 30.0f) << side << " arm at " << t << " s";
            }
            auto foot = [&](const std::string& side) {
                return ModelPoint(*clip, skin,
                                  {"Pelvis", "Pelvis/" + side + "UpperLeg",
                                   "Pelvis/" + side + "UpperLeg/" + side + "LowerLeg"},
                                  {0, -0.45f, 0}, t);
            };
            // Positive while the left foot is in front along z, negative while the right one is.
            const float lead = foot("Left").z - foot("Right").z;
            ahead = std::max(ahead, lead);
            behind = std::min(behind, lead);
        }
        // Idle is held to the hanging arms only, as it has no steps to show.
        if (std::string(name) != "Idle") {
            EXPECT_GT(ahead, 0.08f) << "the left foot never steps ahead";
            EXPECT_LT(behind, -0.08f) << "the right foot never steps ahead";
        }
    }
}

TEST_F(CharacterModelsTest, NoClipOfAnyFigureHoldsItsArmsOutInAT) {
    // A T: both upper arms out to the sides and level, within 25 degrees. A blow may swing one arm
    // through it, a get-up may push both forward; neither holds both out sideways.
    const float within = std::cos(25.0f * 3.14159265f / 180.0f);
    for (const char* path : {"Models/Humanoid", "Models/Boss", "Models/Player"}) {
        const auto* model = Engine::Resources::Load<Engine::ModelAsset>(path);
        ASSERT_NE(model, nullptr) << path;
        // A model without clips would skip the loop below and pass unexamined.
        ASSERT_FALSE(model->clips.empty()) << path;
        for (const auto& clip : model->clips) {
            SCOPED_TRACE(std::string(path) + "#" + clip->Name());
            for (int i = 0; i <= 40; ++i) {
                const float t = clip->Length() * static_cast<float>(i) / 40.0f;
                int out = 0;
                for (const char* side : {"Left", "Right"}) {
                    const Vector3 outward{side[0] == 'L' ? -1.0f : 1.0f, 0, 0};
                    const Vector3 along =
                        ModelRotation(*clip, std::string("Pelvis/Spine/") + side + "UpperArm", t) * outward;
                    // The dot product of the two unit vectors is the cosine of the angle between
                    // them, so larger means closer: 20 degrees off gives 0.94 and counts, 30
                    // degrees gives 0.87 and does not, against a limit of about 0.906.
                    if (Vector3::Dot(along, outward) > within) ++out;
                }
                EXPECT_LT(out, 2) << "both arms out level at " << t << " s";
            }
        }
    }
}

}  // namespace
}  // namespace Vantle::Testing
