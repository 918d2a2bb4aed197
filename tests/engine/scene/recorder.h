#pragma once
// A component that writes each hook it receives to a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Vantle::Testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Engine::Component {
    VANTLE_COMPONENT(Recorder)
public:
    std::string label = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

protected:
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void OnFirstEnable() override { Note("OnFirstEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

inline Recorder* AddRecorder(Engine::GameObject* o, std::string label) {
    auto r = std::make_unique<Recorder>();
    r->label = std::move(label);  // before it is added, so that Awake is journaled under it
    return static_cast<Recorder*>(o->AddComponent(std::move(r)));
}

}  // namespace Vantle::Testing
