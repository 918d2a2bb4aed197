#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/preview/special_skin_type.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class MeshRenderer;
class Texture;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Preview {

/// One item of the special-skin wheel: a quad at a distance from its pivot that shows a placeholder
/// until the wheel is revealed, then the skin's picture. It keeps facing the viewer and reports each
/// time it passes the front of the wheel.
class SpecialSkinPreview final : public Engine::Component {
    VANTLE_COMPONENT(SpecialSkinPreview)
public:
    /// Raised when an item passes the front (the panel's arrow ticks).
    static inline Engine::Delegate<void()> RotateArrowAction = Engine::Delegate<void()>::DoNothing();

    /// Sets the item up as skin `skinIndex` of `type`, hidden behind the placeholder; every item but
    /// the first is greyed.
    void SetSkinIndex(int skinIndex, SpecialSkinType type, float scaleFactor, float scaleX);
    /// Shows the skin's own picture.
    void ShowSkin();
    int SkinIndex() const { return skinIndex; }

    static void Describe(Engine::TypeBuilder<SpecialSkinPreview>& t);
    /// Back to the do-nothing handler (shutdown and tests).
    static void Reset() { RotateArrowAction = Engine::Delegate<void()>::DoNothing(); }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::Texture> hiddenTexture;
    /// The placeholder's colour, and the colour of a revealed skin that has no picture.
    Engine::Color hiddenColor{0.35f, 0.38f, 0.42f, 1};

    int skinIndex = -1;
    SpecialSkinType specialSkinType = SpecialSkinType::EnemySkin;
    float scaleFactor = 1, scaleX = 1;
    float oldPosition = 0;
    bool hasOldPosition = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("SpecialSkinPreview", &SpecialSkinPreview::Reset);
};

}  // namespace Vantle::Scripts::Game::Preview
