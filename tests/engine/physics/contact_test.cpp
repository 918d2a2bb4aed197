/*
 * Checks who hears of a contact or a trigger entry, in which order and with what data, and that
 * ignored layers stop both the collision and the report. ContactLog components write their
 * callbacks into one shared journal, so the order across objects can be compared as a list of
 * sentences. A log hears nothing from before it was added, so the tests attach their logs before
 * running frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddBall;
using Vantle::Testing::AddGround;

namespace {

// Writes down every contact and trigger entry its object hears of.
class ContactLog final : public Component {
    VANTLE_COMPONENT(ContactLog)
public:
    // Shared by all logs, which gives one order across objects. It outlives the objects and the
    // tests, so the fixture has to empty it.
    static inline std::vector<std::string> journal;
    // Copies, so that a test can read the details after the callback is over.
    std::vector<Collision> collisions;

protected:
    void OnCollisionEnter(const Collision& c) override {
        // The collision is told from this object's side: c.gameObject is the other one.
        journal.push_back(Name() + " hit " + c.gameObject->Name());
        collisions.push_back(c);
    }
    void OnTriggerEnter(Collider& other) override {
        journal.push_back(Name() + " entered by " + other.Name());
    }
};

class ContactTest : public Vantle::Testing::EngineTest {
protected:
    // The framework makes a new fixture for each test, so the journal is empty before the test
    // body starts.
    ContactTest() { ContactLog::journal.clear(); }
};

TEST_F(ContactTest, NewContactIsReportedOnceToBothObjectsWithTheOtherSide) {
    BoxCollider* ground = AddGround();
    auto* groundLog = ground->gameObject().AddComponent<ContactLog>();
    Rigidbody* ball = AddBall({0, 2, 0});
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    loop.RunFrames(120);  // falls, bounces a little, rests: one enter only

    // The side of the older collider hears first.
    EXPECT_EQ(ContactLog::journal, (std::vector<std::string>{"Ground hit Ball", "Ball hit Ground"}));
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& seen = ballLog->collisions[0];
    EXPECT_EQ(seen.collider, ground);
    // The ground has no body, so the ball sees a collider and a null rigidbody.
    EXPECT_EQ(seen.rigidbody, nullptr);
    // Fell 1.5 units: about sqrt(2 g h) = 5.4 units/s downwards at the contact.
    EXPECT_NEAR(seen.relativeVelocity.y, -5.4f, 0.4f);
    EXPECT_GT(seen.normal.y, 0.9f);
    ASSERT_EQ(groundLog->collisions.size(), 1u);
    EXPECT_EQ(groundLog->collisions[0].rigidbody, ball);
    // The sign turns with the side: relative velocity is the hearer's own minus the other's, here
    // 0 - (-5.4).
    EXPECT_NEAR(groundLog->collisions[0].relativeVelocity.y, 5.4f, 0.4f);
}

TEST_F(ContactTest, ContactReachesTheBodysObjectFromAChildCollider) {
    AddGround();
    Rigidbody* ball = AddBall({0, 3, 0});
    ball->gameObject().AddComponent<ContactLog>();
    auto* foot = GameObject::Create("Foot", &ball->transform());
    foot->transform().SetLocalPosition({0, -1, 0});
    // The foot's underside is 1.1 below the ball's centre and the ball's radius is 0.5, so the
    // foot alone touches down.
    foot->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 2});  // a wide foot: the ball never tips over
    foot->AddComponent<ContactLog>();
    loop.RunFrames(120);
    // The foot has no body of its own. Its object hears first as owner of the collider, then the
    // object that holds the body.
    EXPECT_EQ(ContactLog::journal, (std::vector<std::string>{"Foot hit Ground", "Ball hit Ground"}));
}

TEST_F(ContactTest, TriggerReportsEntryAndLetsTheBodyThrough) {
    // The top of this ground is at -19.5. In 1.5 s the ball falls about 11 units, from 5 to about
    // -6, so no contact gets into the journal.
    AddGround({0, -20, 0});
    auto* zone = GameObject::Create("Zone");
    zone->transform().SetPosition({0, 2, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    zone->AddComponent<ContactLog>();
    Rigidbody* ball = AddBall({0, 5, 0});
    ball->gameObject().AddComponent<ContactLog>();
    loop.RunFrames(90);
    EXPECT_EQ(ContactLog::journal,
              (std::vector<std::string>{"Zone entered by Ball", "Ball entered by Zone"}));
    EXPECT_LT(ball->transform().Position().y, 0);  // passed through
}

TEST_F(ContactTest, IgnoredLayersNeitherCollideNorReport) {
    Physics::IgnoreLayerCollision(0, 5);
    BoxCollider* ground = AddGround();
    // The ball keeps the default layer 0, which makes ball and ground the ignored pair 0 and 5.
    ground->gameObject().SetLayer(5);
    ground->gameObject().AddComponent<ContactLog>();
    Rigidbody* ball = AddBall({0, 2, 0});
    loop.RunFrames(60);
    EXPECT_TRUE(ContactLog::journal.empty());
    EXPECT_LT(ball->transform().Position().y, 0);
}

TEST_F(ContactTest, ALayerChangedInPlayRefiltersTheObject) {
    // Has no effect at first, as both objects start on layer 0 and meet as usual.
    Physics::IgnoreLayerCollision(0, 5);
    BoxCollider* ground = AddGround();
    Rigidbody* ball = AddBall({0, 1, 0});
    loop.RunFrames(60);
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.05f);  // resting on the ground
    // The two are touching at this moment, so the change has to end a contact that already exists,
    // not just filter new ones.
    ground->gameObject().SetLayer(5);
    loop.RunFrames(60);
    EXPECT_LT(ball->transform().Position().y, 0) << "fell through once the layers stopped meeting";
}

}  // namespace
