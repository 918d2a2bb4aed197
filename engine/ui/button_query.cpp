#include "engine/ui/button_query.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/button_actions.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {
namespace {

void Collect(Scene& scene, std::vector<Button*>& out) {
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(out);
}

Vector2 Centre(const Button& button) {
    auto* rect = button.GetComponent<RectTransform>();
    if (!rect) return {};
    const Rect area = rect->ScreenRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
}

/// The call of `button` to `name` that takes a number, or null.
const ButtonCall* NumberedCall(const Button& button, std::string_view name) {
    for (const ButtonCall& call : button.OnClickCalls()) {
        const Component* target = call.target.Get();
        if (call.method == name && target && ButtonActions::TakesArgument(target->TypeName(), name))
            return &call;
    }
    return nullptr;
}

}  // namespace

std::vector<Button*> ButtonQuery::Interactable() {
    std::vector<Button*> all;
    Collect(SceneManager::GetActiveScene(), all);
    Collect(SceneManager::DontDestroyOnLoadScene(), all);
    std::erase_if(all, [](Button* b) { return !b->IsInteractable(); });
    // Rows are compared in whole pixels so that a row of tiles laid out in floats stays one row.
    std::stable_sort(all.begin(), all.end(), [](Button* a, Button* b) {
        const Vector2 pa = Centre(*a), pb = Centre(*b);
        const float ya = std::round(pa.y), yb = std::round(pb.y);
        if (ya != yb) return ya > yb;  // screen y grows upwards: higher rows first
        return pa.x < pb.x;
    });
    return all;
}

bool ButtonQuery::Answers(const Button& button, std::string_view name) {
    if (button.Name() == name) return true;
    return std::any_of(button.OnClickCalls().begin(), button.OnClickCalls().end(),
                       [name](const ButtonCall& call) { return call.method == name; });
}

Button* ButtonQuery::Find(std::string_view name, int n) {
    std::vector<Button*> matches = Interactable();
    std::erase_if(matches, [name](Button* b) { return !Answers(*b, name); });
    if (matches.empty()) return nullptr;
    if (n <= 0) return matches.front();
    for (Button* b : matches)
        if (const ButtonCall* call = NumberedCall(*b, name); call && call->argument == n) return b;
    if (NumberedCall(*matches.front(), name)) return nullptr;  // a numbered handler: no such number
    return static_cast<std::size_t>(n) <= matches.size() ? matches[static_cast<std::size_t>(n) - 1] : nullptr;
}

Button* ButtonQuery::Tap(Button& button, Graphic** hit) {
    const Vector2 point = Centre(button);
    Graphic* first = CanvasInput::PointerDown(point);
    // Compared by identity only afterwards: the click may take the button away (a scene load).
    Button* taker = CanvasInput::Pressed();
    CanvasInput::PointerUp(point);
    if (hit) *hit = first;
    return taker;
}

}  // namespace Vantle::Engine
