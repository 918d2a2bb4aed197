#include "engine/rope/rope_world.h"

#include <algorithm>

#include "engine/core/world.h"

#include "engine/physics/physics_world.h"
#include "engine/rope/rope.h"

namespace Vantle::Engine {
namespace {
struct State : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Rope;
    std::vector<Rope*> ropes;
    int solverId = 0;
    void Teardown() override {
        if (solverId) PhysicsWorld::RemoveBeforeSimulate(solverId);
        solverId = 0;
        ropes.clear();
    }
};
State& Data() {
    return World::Current().Get<State>();
}

void BeforeSimulate(float dt) {
    for (Rope* rope : Data().ropes) rope->BeforeSimulate(dt);
}
}  // namespace

void RopeWorld::Register(Rope& rope) {
    State& s = Data();
    if (std::find(s.ropes.begin(), s.ropes.end(), &rope) != s.ropes.end()) return;
    s.ropes.push_back(&rope);
    if (!s.solverId) s.solverId = PhysicsWorld::AddBeforeSimulate(&BeforeSimulate);
}

void RopeWorld::Unregister(Rope& rope) {
    State& s = Data();
    std::erase(s.ropes, &rope);
    if (s.ropes.empty() && s.solverId) {
        PhysicsWorld::RemoveBeforeSimulate(s.solverId);
        s.solverId = 0;
    }
}

void RopeWorld::AfterStep() {
    for (Rope* rope : Data().ropes) rope->AfterSimulate();
}

const std::vector<Rope*>& RopeWorld::Ropes() {
    return Data().ropes;
}

}  // namespace Vantle::Engine
