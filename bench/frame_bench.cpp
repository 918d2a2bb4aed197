// The cost of one frame of the game loop: a scene of 2,000 objects, each with a component that moves
// it a little every Update, and 500 tweens that loop for ever. Each iteration is one frame, so the
// time per iteration is the time per frame; the median over the repetitions is the figure to read.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/loop/game_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {
using namespace Vantle::Engine;

// Sways its object along x, as a typical small game component would each frame.
class Drifter final : public Component {
    VANTLE_COMPONENT(Drifter)
public:
    float phase = 0;

protected:
    void Update() override {
        phase += Time::DeltaTime();
        Vector3 p = transform().LocalPosition();
        p.x += std::sin(phase) * 0.01f;
        transform().SetLocalPosition(p);
    }
};

// Each measurement plays in an engine world of its own.
std::optional<World> world;

void ResetAll() {
    world.reset();
    world.emplace();
    Time::Loop::Reset(Vantle::Base::DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
}

void BuildScene(int objects, int tweens) {
    const Ease eases[] = {Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::Linear, Ease::OutBounce};
    for (int i = 0; i < objects; ++i) {
        auto* o = GameObject::Create("drifter");
        o->transform().SetLocalPosition({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)});
        o->AddComponent<Drifter>()->phase = static_cast<float>(i) * 0.1f;
        if (i >= tweens) continue;
        // Every kind the game uses most: scale pulses, rotations and value tweens, all endless.
        Transform& t = o->transform();
        TweenHandle h;
        switch (i % 3) {
            case 0:
                h = TransformTweens::Scale(t, 1.2f, 0.5f + 0.01f * static_cast<float>(i % 7));
                break;
            case 1:
                h = TransformTweens::LocalRotate(t, {0, 360, 0}, 2.0f, RotateMode::LocalAxisAdd);
                break;
            default:
                h = TransformTweens::Jump(t, t.LocalPosition() + Vector3{0, 0, 1}, 1.0f, 1, 0.8f);
                break;
        }
        h.SetEase(eases[i % 5]).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_Frame(benchmark::State& state) {
    ResetAll();
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    GameLoop loop;
    loop.RunFrames(10);  // past every Start and the tweens' first reads
    for (auto _ : state) loop.Frame();
    state.counters["tweens"] = TweenManager::ActiveCount();
    state.counters["components"] = static_cast<double>(SceneGraph::LiveComponents().size());
    ResetAll();
}
// Arguments: objects, tweens. The run without tweens shows what the 500 tweens add.
BENCHMARK(BM_Frame)
    ->ArgNames({"objects", "tweens"})
    ->Args({2000, 500})
    ->Args({2000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
