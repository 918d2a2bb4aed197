/*
 * Keeps the current world's ropes and steps them from two sides of the physics step: a callback
 * before it and `AfterStep` after it. The callback is installed with the first registered rope and
 * removed with the last one or at teardown. The list holds plain pointers, so a rope must
 * unregister before it is destroyed.
 */
#include "engine/rope/rope_world.h"

#include <algorithm>

#include "engine/core/world.h"

#include "engine/physics/physics_world.h"
#include "engine/rope/rope.h"

namespace Vantle::Engine {
namespace {
struct RopeWorldState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Rope;
    std::vector<Rope*> ropes;
    int solverId = 0;
    void Teardown() override {
        if (solverId) PhysicsWorld::RemoveBeforeSimulate(solverId);
        solverId = 0;
        ropes.clear();
    }
};
RopeWorldState& RopeData() {
    return World::Current().Get<RopeWorldState>();
}

void BeforeSimulate(float dt) {
    for (Rope* rope : RopeData().ropes) rope->BeforeSimulate(dt);
}
}  // namespace

void RopeWorld::Register(Rope& rope) {
    RopeWorldState& s = RopeData();
    // A second entry would step the same rope twice per physics step.
    if (std::find(s.ropes.begin(), s.ropes.end(), &rope) != s.ropes.end()) return;
    s.ropes.push_back(&rope);
    if (!s.solverId) s.solverId = PhysicsWorld::AddBeforeSimulate(&BeforeSimulate);
}

void RopeWorld::Unregister(Rope& rope) {
    RopeWorldState& s = RopeData();
    std::erase(s.ropes, &rope);
    if (s.ropes.empty() && s.solverId) {
        PhysicsWorld::RemoveBeforeSimulate(s.solverId);
        s.solverId = 0;
    }
}

void RopeWorld::AfterStep() {
    for (Rope* rope : RopeData().ropes) rope->AfterSimulate();
}

const std::vector<Rope*>& RopeWorld::Ropes() {
    return RopeData().ropes;
}

}  // namespace Vantle::Engine
