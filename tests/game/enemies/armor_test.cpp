// Armour: its hit points by location, the plates it sheds hit by hit, and that the enemy under it
// is not touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/core/save/save_manager.h"
#include "game/enemies/armor/armor.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/physic_controller.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Controllers::Enemy::Armor;

// The cases take the last location of one step and the first of the next, so a limit shifted by
// one fails: 25 gives one point and 26 two, 40 two and 41 three, 50 three and 51 four.
TEST(ArmorPointsTest, TougherFromLocationTwentySixFortyOneAndFiftyOne) {
    const std::pair<int, int> cases[] = {{1, 1},  {25, 1}, {26, 2}, {40, 2},
                                         {41, 3}, {50, 3}, {51, 4}, {90, 4}};
    for (const auto& [location, hp] : cases)
        EXPECT_EQ(Armor::HitPointsFor(location), hp) << "location " << location;
}

class ArmorTest : public EnemyScene {
protected:
    /// A helmet of `plates` plates on the head of a humanoid, in a level of location `location`.
    Armor& Helmet(int location, int plates) {
        // The saved index counts from zero, so location 26 is stored as 25. It is written before
        // the armour exists, because the hit points depend on it.
        Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save<int>("CurrentLocationIndex", location - 1);
        SetLevel(location);
        humanoid = &SpawnHumanoid({0, 0, 0});
        Engine::Transform* head = humanoid->transform().Find("Model/Pelvis/Spine/Head");
        EXPECT_NE(head, nullptr);
        // The helmet starts under the platform and is only placed at the head; hanging it on the
        // bone is left to the armour itself, which a test below checks.
        Engine::GameObject* helmet = Engine::GameObject::Create("Helmet", &platform->transform());
        helmet->transform().SetPosition(head->Position());
        auto* box = helmet->AddComponent<Engine::BoxCollider>();
        box->SetSize({0.4f, 0.3f, 0.4f});
        auto* armor = helmet->AddComponent<Armor>();
        armor->collider = box;
        armor->target = head;
        for (int i = 0; i < plates; ++i) {
            Engine::GameObject* plate =
                Engine::GameObject::Create("Plate " + std::to_string(i), &helmet->transform());
            armor->armorParts.emplace_back(plate);
            this->plates.push_back(plate);
        }
        // Collider, target and plates are all set by now. These first frames let the armour set
        // itself up before a test reads its points.
        Run(0.05);
        return *armor;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto* p : plates) out.push_back(p->ActiveSelf());
        return out;
    }

    Scripts::Game::Controllers::Enemy::EnemyController* humanoid = nullptr;
    // Helmet() appends here and does not clear, so a test that builds a second helmet must empty
    // the list first.
    std::vector<Engine::GameObject*> plates;
};

TEST_F(ArmorTest, TwoPlatesInLocationTwentySixTakeTwoHitsAndRideOnTheirBone) {
    Armor& armor = Helmet(26, 2);
    EXPECT_EQ(armor.Hp(), 2);
    EXPECT_EQ(armor.transform().Parent(), humanoid->transform().Find("Model/Pelvis/Spine/Head"));
    // Turns false once the armour is destroyed. After that the plain reference above must not be
    // used.
    Engine::Ref<Armor> alive(&armor);
    // A damage of 5 takes one of the two points, and one plate is hidden. Were the damage
    // subtracted, the armour would already be gone.
    armor.Activate(5);
    Run(0.05);
    ASSERT_TRUE(alive) << "one hit whatever the rope's damage";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    armor.Activate(1);
    Run(0.05);
    EXPECT_FALSE(alive) << "the last point destroys the armour";
    EXPECT_EQ(humanoid->HitCount(), 0) << "the enemy under the armour is not touched";
    EXPECT_FALSE(humanoid->PhysicIsActive());
}

TEST_F(ArmorTest, ThreePlatesInLocationFiftyOneTakeFourHits) {
    Armor& armor = Helmet(51, 3);
    Engine::Ref<Armor> alive(&armor);
    // Three hits take four points down to one and hide the three plates, so the last point has no
    // plate to show for it.
    for (int hit = 1; hit <= 3; ++hit) armor.Activate(1);
    Run(0.05);
    ASSERT_TRUE(alive);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "the plates run out before the points";
    EXPECT_EQ(armor.Hp(), 1);
    armor.Activate(1);
    Run(0.05);
    EXPECT_FALSE(alive);
}

TEST_F(ArmorTest, OnePlateOrTwoUpToLocationTwentyFiveBreakAtTheFirstHit) {
    // Either limit alone is enough: location 25 gives one point even with two plates, and a single
    // plate gives one point even in location 60, where more plates would allow more.
    for (const auto& [location, count] : {std::pair{25, 2}, std::pair{60, 1}}) {
        Armor& armor = Helmet(location, count);
        EXPECT_EQ(armor.Hp(), 1) << "location " << location << ", " << count << " plates";
        plates.clear();
    }
}

}  // namespace
}  // namespace Vantle::Testing
