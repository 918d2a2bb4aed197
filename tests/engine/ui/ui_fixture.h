#pragma once
// A canvas over a 540 x 960 screen and a builder of elements under it.
#include <string>

#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace Vantle::Testing {

class UiTest : public EngineTest {
protected:
    UiTest() {
        Engine::Application::SetResolution(540, 960, false);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }

    /// An element of `size` centred at `position` (a point of the parent's rectangle from its lower
    /// left, with the anchors at the parent's lower left).
    Engine::RectTransform* Element(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                                   Engine::GameObject* parent = nullptr) {
        auto* o = Engine::GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
        auto* r = o->AddComponent<Engine::RectTransform>();
        r->SetAnchors({0, 0}, {0, 0});
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        return r;
    }
    /// The same with an `Image` on it.
    Engine::Image* Picture(const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                           Engine::GameObject* parent = nullptr) {
        return Element(name, position, size, parent)->gameObject().AddComponent<Engine::Image>();
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace Vantle::Testing
