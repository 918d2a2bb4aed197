#include "engine/rope/rope_world.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/rope/rope.h"

namespace Vantle::Engine {
namespace {
struct State {
    std::vector<Rope*> ropes;
    int solverId = 0;
};
State& Data() {
    static State state;
    return state;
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

void RopeWorld::Reset() {
    State& s = Data();
    if (s.solverId) PhysicsWorld::RemoveBeforeSimulate(s.solverId);
    s = State{};
}

const std::vector<Rope*>& RopeWorld::Ropes() {
    return Data().ropes;
}

}  // namespace Vantle::Engine
