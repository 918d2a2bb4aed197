#pragma once
#include <functional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
class Image;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Data {
class HandsData;
}

namespace Vantle::Scripts::UI {

/// One tile of the shop: a hand skin with its locked, unlocked, selected and equipped looks. A tap
/// equips an owned skin or selects an opened epic skin for a video unlock.
class SkinPreview final : public Engine::Component {
    VANTLE_COMPONENT(SkinPreview)
public:
    /// Binds the tile to skin `skinIndex` and to the shop's refresh, then refreshes itself.
    void Initialize(int skinIndex, std::function<void()> updateShopAction);
    /// Shows the skin's state: lock and silhouette, video icon, highlight of the selected epic skin,
    /// the equipped background.
    void UpdateSkin();
    /// The tap on the tile.
    void OnSkinButtonClick();
    /// Shows or hides the highlight frame the randomizer runs over the tiles.
    void SetOutline(bool shown);
    /// The burst played when the tile's skin is won.
    void PlayOpenSkinEffect();

    int SkinIndex() const { return skinIndex; }

    static void Describe(Engine::TypeBuilder<SkinPreview>& t);

private:
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::GameObject> adv;
    Engine::Ref<Engine::GameObject> lockedSkin;
    /// The background colour of the equipped tile and of the others.
    Engine::Color selectIcon = Engine::Color::White();
    Engine::Color deselectedIcon = Engine::Color::White();
    Engine::Ref<Engine::Image> backGroundImage;
    /// The skin's icon: its picture, or a swatch of its colour when it has none.
    Engine::Ref<Engine::Image> skinImage;
    Engine::Ref<Engine::GameObject> outlineImage;
    Engine::Ref<Engine::GameObject> vfxOpenSkin;

    int skinIndex = -1;
    const Game::Data::HandsData* hands = nullptr;
    std::function<void()> updateShopAction;
};

}  // namespace Vantle::Scripts::UI
