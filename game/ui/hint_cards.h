#pragma once
// The first time the player meets an enemy kind or an obstacle, a short card at the top of the screen
// says the one thing to know about it ("Rope a spider's leg"). A card never stops or slows the game,
// takes no taps (a finger goes through it to the level) and is shown once per save.
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class GameObject;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Managers {
class PlatformManager;
}

namespace Vantle::Scripts::UI {

/// One card: the save key that marks it shown, and its text.
struct HintCard {
    std::string_view kind;
    std::string_view saveKey;
    std::string_view text;
};

/// The card for the kind of a placed object, by its name in the level ("Spider Robot 3", "Trash Bin
/// Left"); null for an object with nothing to tell (a ground, a wall, a path point).
const HintCard* HintCardFor(std::string_view placedName);

/// Every card, in no particular order (the save keys, for the tests and the save key table).
const HintCard* HintCardsBegin();
const HintCard* HintCardsEnd();

/// Shows the cards of the kinds on the platform being fought that the player has not met, one after
/// the other, as the character reaches it. Sits on the HUD.
class HintCards final : public Engine::Component {
    VANTLE_COMPONENT(HintCards)
public:
    /// Seconds each card stays on screen (game time runs on under it).
    static constexpr float ShowSeconds = 3.5f;

    static void Describe(Engine::TypeBuilder<HintCards>& t);

    /// Settings: the card's object and its text.
    Engine::Ref<Engine::GameObject> card;
    Engine::Ref<Engine::Text> text;

protected:
    void Update() override;

private:
    void QueueThePlatformsKinds();
    void ShowNext();

    /// The platform whose kinds were last queued.
    Engine::Ref<Game::Managers::PlatformManager> told;
    std::deque<const HintCard*> waiting;
    float shownFor = 0;
    bool showing = false;
};

}  // namespace Vantle::Scripts::UI
