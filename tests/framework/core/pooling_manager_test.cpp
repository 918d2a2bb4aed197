/*
 * Checks the object pools, which are looked up by template component: GetObject hands out a
 * waiting copy or makes a new one, and ReturnObject puts it back under the pool of the template it
 * came from. The pool size counts waiting copies, not those in use.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_graph.h"
#include "framework/core/pooling/pooling_manager.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts::Systems::PoolingSystem;
using namespace Vantle::Engine;

namespace {

struct Bullet : PoolableComponentContainer {
    VANTLE_COMPONENT(Bullet)
};
struct NotPoolable : Component {
    VANTLE_COMPONENT(NotPoolable)
};

class PoolingManagerTest : public Vantle::Testing::FrameworkTest {
protected:
    PoolingManagerTest() {
        PoolingManager::Initialize();  // the shipped settings list no pools
        tmpl = GameObject::CreateAsset("Bullet");
        bullet = tmpl->AddComponent<Bullet>();
    }
    // Owns the template object; the raw pointer below refers to its component and is valid as long
    // as this lives.
    std::unique_ptr<GameObject> tmpl;
    Bullet* bullet;
};

TEST_F(PoolingManagerTest, ReturnedCopiesComeBackLastInFirstOutAndInactive) {
    ASSERT_NE(PoolingManager::PoolsParent(), nullptr);
    EXPECT_EQ(PoolingManager::PoolsParent()->gameObject().Name(), "Pools");
    Bullet* a = PoolingManager::GetObject(*bullet);  // empty pool: a new copy
    Bullet* b = PoolingManager::GetObject(*bullet);
    EXPECT_FALSE(a->gameObject().ActiveSelf()) << "the caller activates what it gets";
    EXPECT_EQ(a->SourceTemplate(), bullet);
    // Two copies exist, but both are handed out, so none is waiting.
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 0);
    PoolingManager::ReturnObject(*a);
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 1);
    PoolingManager::ReturnObject(*b);
    // The copy returned last, b, comes out first, and these are the same objects as before, not
    // new copies.
    EXPECT_EQ(PoolingManager::GetObject(*bullet), b);
    EXPECT_EQ(PoolingManager::GetObject(*bullet), a);
    EXPECT_EQ(a->transform().Parent()->gameObject().Name(), "Bullet");
    EXPECT_TRUE(tmpl->ActiveSelf()) << "the template is switched back on after each copy";
}

TEST_F(PoolingManagerTest, CopiesUnderAParentDoNotCreateAPoolAndFindItOnReturn) {
    auto* parent = GameObject::Create("parent");
    Bullet* c =
        PoolingManager::GetObject(*bullet, parent->transform(), Vector3{1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(c->transform().Parent(), &parent->transform());
    EXPECT_EQ(c->transform().Position(), (Vector3{1, 2, 3}));
    // No pool was named here: the copy's source template leads it to the right one although it was
    // living under another parent.
    PoolingManager::ReturnObject(*c);
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 1);
}

TEST_F(PoolingManagerTest, AddDestroyAndRemovePools) {
    PoolingManager::AddPool(*bullet, 3);
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 3);
    PoolingManager::DestroyPool(*bullet, 2);
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 1);
    // One copy is left, so asking for five is refused with an exception instead of being cut down
    // to one.
    EXPECT_THROW(PoolingManager::DestroyPool(*bullet, 5), std::out_of_range);
    PoolingManager::RemovePool(*bullet);
    EXPECT_EQ(PoolingManager::GetPoolSize(*bullet), 0);
    // Runs a frame before counting children, so that the removed pool's objects are gone from the
    // scene.
    loop.Frame();
    EXPECT_EQ(PoolingManager::PoolsParent()->ChildCount(), 0);

    auto other = GameObject::CreateAsset("Plain");
    auto* plain = other->AddComponent<NotPoolable>();
    // The call compiles for any component; a type that is not a PoolableComponentContainer is
    // refused at run time.
    EXPECT_THROW(PoolingManager::GetObject(*plain), std::logic_error);
}

}  // namespace
