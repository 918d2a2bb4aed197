/*
 * Matches the names of objects on the platform being fought against a fixed table of hints, and
 * shows the unseen ones one at a time. Each frame in the `Game` state, `Update` first queues cards
 * for a newly reached platform, then advances the timer and moves to the next card when the
 * current one has had its time. The save records which cards were shown, while `waiting` holds
 * pointers into the table, so comparing pointers is enough to spot a duplicate.
 */
#include "game/ui/hint_cards.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/session/enemy.h"
#include "game/session/game_manager.h"
#include "game/session/location_manager.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::UI {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// The humanoid standing still is what levels 1 and 2 teach with their own panels.
constexpr HintCard kCards[] = {
    {"Humanoid", "HintCardHumanoid", "A walker strikes when it reaches you: tie it first"},
    {"Armoured Humanoid", "HintCardArmouredHumanoid",
     "Each rope on armour breaks a plate: then tie the enemy"},
    {"Spider Robot", "HintCardSpiderRobot", "Rope a spider's leg"},
    {"Mech Robot", "HintCardMechRobot", "Four rope hits stop a mech"},
    {"Cannon Robot", "HintCardCannonRobot", "Tie a bomb back to its thrower"},
    {"Fly Robot", "HintCardFlyRobot", "Tie a bomb back to its thrower"},
    {"Boss", "HintCardBoss", "The boss gets up again: knock it down five times"},
    {"Dangerous Obstacle", "HintCardDangerousObstacle", "Tie what comes at you to the ground"},
    {"Tesla", "HintCardTesla", "A tesla shocks whatever is tied to it"},
    {"Shock Field", "HintCardShockField", "Pull an enemy into the shock field"},
    {"Trampoline", "HintCardTrampoline", "Tie an enemy to a trampoline to fling it away"},
    {"Gas Bottle", "HintCardGasBottle", "Tie a gas bottle to an enemy: up it goes, and bang"},
    {"Crate", "HintCardCrate", "Tie an enemy to a crate: the crate strikes it"},
    {"Pendulum", "HintCardPendulum", "Tie an enemy to the swinging ball"},
    {"Wheel", "HintCardWheel", "Tie an enemy to the hopping wheel"},
    {"Catapult", "HintCardCatapult", "Tie an enemy to the catapult's stone before it flies"},
    {"Mini Gun", "HintCardMiniGun", "Pull an enemy across the mini gun's fire"},
};

// "Spider Robot 3" -> "Spider Robot", "Trash Bin Left" -> "Trash Bin".
std::string_view KindOf(std::string_view name) {
    // Trailing digits and spaces go first, so "Trash Bin Left 2" becomes "Trash Bin Left" and then
    // loses its side. The cast is needed because `isdigit` is undefined for negative char values.
    // The result is a view into the caller's characters and must not outlive them.
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' '))
        name.remove_suffix(1);
    for (std::string_view side : {" Left", " Right"})
        if (name.size() > side.size() && name.substr(name.size() - side.size()) == side)
            name.remove_suffix(side.size());
    return name;
}

Game::Managers::LocationManager* CurrentLocation() {
    Engine::GameObject* holder = Engine::GameObject::Find("Game Manager");
    auto* session = holder ? holder->GetComponent<Game::Managers::GameManager>() : nullptr;
    return session ? session->Location() : nullptr;
}

}  // namespace

const HintCard* HintCardFor(std::string_view placedName) {
    // The match is exact and case-sensitive, so a placed object gets a card only if its trimmed
    // name equals a `kind` in the table.
    const std::string_view kind = KindOf(placedName);
    for (const HintCard& card : kCards)
        if (card.kind == kind) return &card;
    return nullptr;
}

const HintCard* HintCardsBegin() {
    return std::begin(kCards);
}
const HintCard* HintCardsEnd() {
    return std::end(kCards);
}

void HintCards::Describe(Engine::TypeBuilder<HintCards>& t) {
    t.Field("card", &HintCards::card).Field("text", &HintCards::text);
}

void HintCards::QueueThePlatformsKinds() {
    Game::Managers::LocationManager* location = CurrentLocation();
    if (!location) return;
    // The platform being fought: the first that still holds a living enemy. Its kinds are told as the
    // character reaches it, not before.
    Game::Managers::PlatformManager* fighting = nullptr;
    for (const auto& platform : location->Platforms()) {
        if (!platform) continue;
        for (const auto& ref : platform->Enemies())
            if (const auto* e = ref.Get(); e && !e->IsDead()) fighting = platform.Get();
        if (fighting) break;
    }
    // This runs every frame, so remembering the platform limits the child scan and the save
    // lookups to once per change of platform. With no living enemy left, `told` keeps its value.
    if (!fighting || fighting == told.Get()) return;
    told = fighting;
    const Engine::Transform& root = fighting->transform();
    // Only direct children of the platform are looked at, and their order becomes the order of the
    // cards.
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Engine::Transform* child = root.GetChild(i);
        const HintCard* found = child ? HintCardFor(child->gameObject().Name()) : nullptr;
        // Three spiders on one platform queue a single card, as the second and third find the same
        // pointer already waiting.
        if (!found || std::find(waiting.begin(), waiting.end(), found) != waiting.end()) continue;
        if (!SaveManager::Load<bool>(found->saveKey, false)) waiting.push_back(found);
    }
}

void HintCards::ShowNext() {
    // An empty queue also comes through here, which is how the last card gets hidden when its time
    // is up.
    showing = !waiting.empty();
    if (card) card->SetActive(showing);
    if (!showing) return;
    const HintCard* next = waiting.front();
    waiting.pop_front();
    if (text) text->SetText(std::string(next->text));
    // Saved as the card appears, not when its time ends, so a card already taken off the queue
    // cannot be queued again by the next platform.
    SaveManager::Save<bool>(next->saveKey, true);
    shownFor = 0;
}

void HintCards::Update() {
    // Leaving play hides the card but keeps the queue. On return the next waiting card is shown,
    // and the interrupted one is not repeated.
    if (GameStateManager::CurrentState() != GameState::Game) {
        if (showing && card) card->SetActive(false);
        showing = false;
        return;
    }
    QueueThePlatformsKinds();
    // Unscaled time gives a card its 3.5 real seconds even while the game's time scale is slowed.
    if (showing) shownFor += Engine::Time::UnscaledDeltaTime();
    // Queueing comes before this test, so the first card of a new platform can appear in the same
    // frame; if a card is still up, the new ones wait for it to finish.
    if (!showing || shownFor >= ShowSeconds) ShowNext();
}

}  // namespace Vantle::Scripts::UI
