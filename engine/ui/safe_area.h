#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;

/// Lays its element out as if its parent were only the screen's safe area (the screen less
/// `Application::SafeAreaInsets`): the authored anchors are taken as fractions of that part of the
/// parent, so a full-screen panel shrinks to the safe area and an element anchored to a corner moves
/// off the notch with it. Follows the insets every frame.
class SafeArea final : public Component {
    VANTLE_COMPONENT(SafeArea)
public:
    /// Lays the element out for the insets of now.
    void Refresh();

    static void Describe(TypeBuilder<SafeArea>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Vector2 authoredMin{};
    Vector2 authoredMax{};
    bool taken = false;
};

}  // namespace Vantle::Engine
