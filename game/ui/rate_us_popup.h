#pragma once
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
class Graphic;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

class LevelCompleteScreen;

/// The rate-us popup on the level complete screen: five stars, the Rate button (five stars open the
/// game's store page), and the close button that slides in after a moment; touches wait for it to
/// be in place. Any rating ends the requests for good; closing asks again a day later.
class RateUsPopup final : public Engine::Component {
    VANTLE_COMPONENT(RateUsPopup)
public:
    /// Where the close button waits and where it slides to.
    static constexpr float CloseButtonX = 282, CloseButtonStartY = 300, CloseButtonEndY = 420;
    /// Game seconds after opening: the close button starts to slide, how long it slides (touches
    /// are blocked until it is in place), and when the star wave runs.
    static constexpr float CloseButtonDelay = 0.3f, CloseButtonSlideSeconds = 0.3f, StarWaveDelay = 1.0f;

    /// Star button `starsCount` (1 to 5) was pressed.
    void OnStarButtonClick(int starsCount);
    /// Rate pressed before any star: the hint shows for a second and fades.
    void OnInactiveRateUsButtonClick();
    /// Rate: five stars open the store page; the rating is recorded and the popup closes.
    void OnActiveRateUsButtonClick();
    /// Close without rating: asked again a day later.
    void OnClosePopupButtonClick();
    /// Hides the popup and lets the level complete screen go on.
    void ClosePanel();
    /// The stars chosen, 0 for none yet.
    int StarsCount() const { return starsCount; }

    static void Describe(Engine::TypeBuilder<RateUsPopup>& t);

protected:
    void OnEnable() override;

private:
    Engine::Sequence Opening();
    void SetStar(std::size_t index, bool lit);
    void FadeHelpText();

    /// The colours of a lit and an unlit star.
    Engine::Color activeStar = Engine::Color::White();
    Engine::Color inactiveStar = Engine::Color::White();
    std::vector<Engine::Ref<Engine::Graphic>> stars;
    Engine::Ref<Engine::Text> helpText;
    Engine::Ref<Engine::GameObject> activeRateUsButton;
    Engine::Ref<Engine::GameObject> inactiveRateUsButton;
    Engine::Ref<Engine::RectTransform> closeButtonRect;
    Engine::Ref<LevelCompleteScreen> levelCompleteScreen;
    /// The game's page in the app store, opened on a five-star rating (an http or https address).
    std::string storePageLink;

    int starsCount = 0;
};

}  // namespace Vantle::Scripts::UI
