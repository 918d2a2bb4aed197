#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/core/world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/sequence_tween.h"

namespace Vantle::Engine {
namespace {
struct Slot {
    Tween* tween = nullptr;
    std::uint64_t serial = 0;
};

struct TweensState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Tweens;
    void Teardown() override;
    std::vector<Slot> slots;  // every tween alive, those inside sequences too
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Tween>> running;  // top level, in the order made
    std::vector<std::unique_ptr<Tween>> fresh;    // made since the last update began
};

TweensState& TweensS() {
    return World::Current().Get<TweensState>();
}

// Never reset, so that a handle kept across a reset cannot name a later tween.
std::uint64_t nextSerial = 1;

TweenId Register(Tween* tween) {
    TweensState& s = TweensS();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    s.slots[index] = {tween, nextSerial++};
    return {index, s.slots[index].serial};
}
}  // namespace

TweenHandle TweenManager::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                                  float endAlpha, float duration, ObjectId target) {
    // Only the alpha is tweened; the colour channels are read afresh at each step, so that a
    // colour set meanwhile by other code is kept.
    auto get = [getter]() { return getter().a; };
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To<float>(get, set, endAlpha, duration, target);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    auto tween = std::make_unique<Tween>();
    tween->delay = std::max(seconds, 0.0f);
    tween->unscaled = unscaled;
    tween->onComplete = std::move(callback);
    return Add(std::move(tween));
}

TweenSequenceHandle TweenManager::CreateSequence() {
    return TweenSequenceHandle(Add(std::make_unique<SequenceTween>()).Id());
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->id = Register(tween.get());
    TweenHandle handle(tween->id);
    TweensS().fresh.push_back(std::move(tween));
    return handle;
}

int TweenManager::Kill(ObjectId target, bool complete) {
    if (target.IsNone()) return 0;
    // Collect first: completing runs callbacks, which may start new tweens on the same target; those
    // are not part of this kill.
    std::vector<TweenId> matches;
    for (const Slot& slot : TweensS().slots)
        if (slot.tween && !slot.tween->Dead() && slot.tween->target == target)
            matches.push_back(slot.tween->Id());
    for (TweenId id : matches) {
        Tween* t = Find(id);
        if (!t) continue;
        if (complete) {
            t->Complete();
        } else {
            t->Kill();
        }
    }
    return static_cast<int>(matches.size());
}

int TweenManager::Kill(const Object& target, bool complete) {
    int n = Kill(target.Id(), complete);
    if (const auto* object = dynamic_cast<const GameObject*>(&target))
        n += Kill(object->transform().Id(), complete);
    return n;
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenId> all;
    for (const auto& list : {&TweensS().running, &TweensS().fresh})
        for (const auto& t : *list)
            if (t && !t->Dead()) all.push_back(t->Id());
    for (TweenId id : all)
        if (Tween* t = Find(id)) complete ? t->Complete() : t->Kill();
}

bool TweenManager::IsTweening(ObjectId target) {
    if (target.IsNone()) return false;
    return std::any_of(TweensS().slots.begin(), TweensS().slots.end(), [&](const Slot& slot) {
        return slot.tween && !slot.tween->Dead() && slot.tween->target == target && !slot.tween->TargetLost();
    });
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (const auto& list : {&TweensS().running, &TweensS().fresh})
        for (const auto& t : *list)
            if (t && !t->Dead() && !t->TargetLost()) ++n;
    return n;
}

Tween* TweenManager::Find(TweenId id) {
    const TweensState& s = TweensS();
    if (id.serial == 0 || id.index >= s.slots.size()) return nullptr;
    const Slot& slot = s.slots[id.index];
    return slot.serial == id.serial ? slot.tween : nullptr;
}

std::unique_ptr<Tween> TweenManager::Adopt(TweenId id) {
    for (const auto& list : {&TweensS().running, &TweensS().fresh})
        for (auto& t : *list)
            if (t && t->Id() == id && !t->Dead()) return std::move(t);  // leaves a hole, swept at the update
    Base::Log::Error(
        "A tween put into a sequence was not running on its own (ended, killed or already in a "
        "sequence); make a new tween for each place in a sequence.");
    return nullptr;
}

void TweenManager::Update() {
    TweensState& s = TweensS();
    for (auto& t : s.fresh)
        if (t && !t->Dead()) s.running.push_back(std::move(t));
    s.fresh.clear();

    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Tweens made by callbacks go to `fresh`, so `running` keeps its size; kills only mark.
    const std::size_t count = s.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = s.running[i].get();
        if (!t || t->Dead()) continue;
        if (t->TargetLost()) {
            t->Kill();
            continue;
        }
        t->Goto(t->Position() + (t->unscaled ? unscaled : scaled), true);
        if (t->Completed()) t->Kill();
    }
    std::erase_if(s.running, [](const std::unique_ptr<Tween>& t) { return !t || t->Dead(); });
}

// Every tween goes with the world, without callbacks.
void TweensState::Teardown() {
    TweensState& s = *this;
    // Moved out first: destroying a tween calls Forget on the state being cleared.
    auto running = std::move(s.running);
    auto fresh = std::move(s.fresh);
    running.clear();
    fresh.clear();
    s.running.clear();
    s.fresh.clear();
    s.slots.clear();
    s.freeSlots.clear();
}

void TweenManager::Forget(TweenId id) {
    TweensState& s = TweensS();
    if (id.serial == 0 || id.index >= s.slots.size() || s.slots[id.index].serial != id.serial) return;
    s.slots[id.index] = {};
    s.freeSlots.push_back(id.index);
}

}  // namespace Vantle::Engine
