/*
 * Turns taps into shots: it casts a ray from the tapped pixel, aims from the hand at what was
 * found and shoots one end of a rope that way. Two taps share one rope through currentRope, which
 * the first sets and the second clears. During the lesson, AcceptTutorialTap checks the target
 * before the shot and Hit checks where the end landed, both working on shootCount and waitHit.
 * Awake subscribes to state, skin and console events, and OnDestroy has to undo this.
 */
#include "game/player/player_shoot_controller.h"

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "game/player/rope_controller.h"
#include "game/player/ropes_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/session/game_data_manager.h"
#include "game/session/location_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Managers::GameDataManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;

namespace {
// Below this level every tap shoots; in levels 1 and 2 only the lesson's taps do.
constexpr int FirstFreeLevel = 3;
using StateHandler = Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate::HandlerType;
}  // namespace

void PlayerShootController::Describe(Engine::TypeBuilder<PlayerShootController>& t) {
    t.Field("ropesManager", &PlayerShootController::ropesManager)
        .Field("spawnTarget", &PlayerShootController::spawnTarget)
        .Field("rootForRopes", &PlayerShootController::rootForRopes)
        .Field("defaultRopeTemplate", &PlayerShootController::defaultRopeTemplate)
        .Field("animator", &PlayerShootController::animator);
}

// Must run before Awake, which reads defaultRopeTemplate both to choose the current template and
// to make the warm-up rope.
void PlayerShootController::SetUp(const Settings& settings) {
    ropesManager = settings.ropesManager;
    spawnTarget = settings.spawnTarget;
    rootForRopes = settings.rootForRopes;
    defaultRopeTemplate = settings.defaultRopeTemplate;
    animator = settings.animator;
}

void PlayerShootController::Awake() {
    Subscribe(true);
    myCamera = Engine::Camera::Main();
    CheckRope();
    MakeWarmUpRope();
}

void PlayerShootController::OnDestroy() {
    Subscribe(false);
}

// Builds the same handlers for adding and removing, so that a removal matches what was registered.
// They are bound to this component, so one left registered after OnDestroy would call into a
// destroyed object.
void PlayerShootController::Subscribe(bool on) {
    const auto state = StateHandler::Method(this, &PlayerShootController::GameStateChange);
    // The wheel raises it when it stops on a special rope skin.
    using Wheel = Preview::PreviewSpecialSkinReward;
    const auto skin = Engine::Handler<void>::Method(this, &PlayerShootController::CheckRope);
    const auto console =
        Tolvar::Scripts::Systems::PubSubSystem::ParameterizedAction<SpecialRopeSetEvent>::HandlerType::Method(
            this, &PlayerShootController::ActivateSpecialRope);
    if (on) {
        GameStateManager::OnGameStateChange += state;
        Wheel::ActivateSpecialRopeSkinAction += skin;
        PubSubManager::RegisterListener<SpecialRopeSetEvent>(console);
    } else {
        GameStateManager::OnGameStateChange -= state;
        Wheel::ActivateSpecialRopeSkinAction -= skin;
        PubSubManager::UnregisterListener<SpecialRopeSetEvent>(console);
    }
}

void PlayerShootController::MakeWarmUpRope() {
    // A first rope out of sight makes the first real shot as quick as the later ones. It belongs to
    // no one: no shooter, no hand, no manager, no distance watch; it misses and goes by itself.
    RopeController* rope = defaultRopeTemplate.Get();
    if (!rope) return;
    RopeController* warmUp =
        Engine::Instantiate(*rope, WarmUpRopePosition, Engine::Quaternion{}, rootForRopes.Get());
    warmUp->Shoot(Engine::Vector3::Down());
    warmUp->Shoot(Engine::Vector3::Down());
}

// Starts from the default, so an empty skin entry or a skin root without a RopeController falls
// back to it.
void PlayerShootController::CheckRope() {
    currentRopeTemplate = defaultRopeTemplate;
    const int index = GameDataManager::CurrentSpecialRopeSkinIndex();
    const auto& skins = GameDataManager::SpecialRopeSkins();
    // Only a skin in use (a valid index) changes the rope; "none chosen yet" and "none" both keep
    // the default.
    if (index < 0 || index >= static_cast<int>(skins.size()) || !skins[index]) return;
    if (auto* root = skins[index]->ropeTemplate.Get())
        if (auto* special = root->GetComponent<RopeController>()) currentRopeTemplate = special;
}

// The console counts from 1 and the list from 0: with three skins, 1 picks skins[0], 3 picks
// skins[2], and 0 or 4 is ignored. Unlike CheckRope this does not reset to the default first, so a
// failed lookup leaves the current choice.
void PlayerShootController::ActivateSpecialRope(const SpecialRopeSetEvent& data) {
    const auto& skins = GameDataManager::SpecialRopeSkins();
    if (data.Rope < 1 || data.Rope > static_cast<int>(skins.size()) || !skins[data.Rope - 1]) return;
    if (auto* root = skins[data.Rope - 1]->ropeTemplate.Get())
        if (auto* special = root->GetComponent<RopeController>()) currentRopeTemplate = special;
}

RopeController* PlayerShootController::CurrentRopeTemplate() const {
    return currentRopeTemplate ? currentRopeTemplate.Get() : defaultRopeTemplate.Get();
}

RopeController* PlayerShootController::CurrentRope() const {
    return currentRope.Get();
}

void PlayerShootController::Initialize(Managers::TutorialManager* tutorial) {
    tutorialManager = tutorial;
}

void PlayerShootController::InitializeTutorial(Managers::LocationManager& location) {
    Initialize(location.GetComponent<Managers::TutorialManager>());
}

void PlayerShootController::Update() {
    Engine::Vector2 screen;
    if (Engine::Pointer::GetPointerDown(screen)) Tap(screen);
    // While shooting is off, a half-shot rope is dropped. currentRope is not cleared here, so the
    // call repeats on later frames until the rope is gone; the rope's isDestroyed flag lets the
    // repeats do nothing.
    if (!canShoot)
        if (auto* rope = currentRope.Get()) rope->DestroyRope();
}

// Steps the lesson forward: count 0 takes an "Enemy" and becomes 1, count 1 takes a "Deadly"
// object and becomes 2. waitHit then refuses further taps until Hit reports, so the second end
// waits for the first one's result.
bool PlayerShootController::AcceptTutorialTap(const std::string& tag) {
    if (waitHit) return false;
    if ((shootCount == 0 && tag == "Enemy") || (shootCount == 1 && tag == "Deadly")) {
        waitHit = true;
        shootCount += 1;
        return true;
    }
    return false;
}

void PlayerShootController::Tap(Engine::Vector2 screen) {
    if (!canShoot || GameStateManager::CurrentState() != GameState::Game) return;
    Engine::Camera* camera = myCamera ? myCamera.Get() : Engine::Camera::Main();
    Engine::Transform* hand = spawnTarget.Get();
    if (!camera || !hand) return;

    const Engine::Vector3 screenPoint{screen.x, screen.y, 0};
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    Engine::RaycastHit hit;
    // The first level's lesson takes only its own taps, and only where it is in play: a location
    // without its tutorial (a stand-in for a damaged first location, a location chosen for a run)
    // plays freely, or no rope could ever be shot in it.
    const bool lesson = GameDataManager::CurrentLevel() < FirstFreeLevel && tutorialManager.Get() != nullptr;
    bool accepted = false;
    Engine::Vector3 aim;
    if (Engine::Physics::Raycast(ray.origin, ray.direction, TapRayDistance,
                                 Engine::Physics::DefaultRaycastLayers, hit)) {
        aim = hit.point;
        // A ray that finds nothing leaves accepted false, so a lesson tap on empty space is
        // refused below.
        if (hit.transform && lesson) accepted = AcceptTutorialTap(hit.transform->gameObject().Tag());
    } else {
        aim = camera->ScreenToWorldPoint({screen.x, screen.y, MissAimDepth});
    }
    // The ray starts at the camera but the rope starts at the hand, so the direction is taken anew
    // from the hand; reusing the ray's direction would send the end past the target.
    const Engine::Vector3 direction = (aim - hand->Position()).Normalized();
    if (lesson && !accepted) return;

    if (auto* hands = animator.Get()) hands->SetTrigger(Shoot);
    RopeController* pending = currentRope.Get();
    if (!pending || pending->ShooCount() >= 2) {
        RopeController* rope = currentRopeTemplate ? currentRopeTemplate.Get() : defaultRopeTemplate.Get();
        if (!rope) return;
        RopeController* made =
            Engine::Instantiate(*rope, hand->Position(), hand->Rotation(), rootForRopes.Get());
        currentRope = made;
        // Initialize has to precede Shoot: it sets the flag that lets the shot be reported as a
        // play event. The spawn target then makes the unshot second end follow the hand until the
        // next tap.
        made->Initialize(this);
        made->Shoot(direction);
        made->SetSpawnTarget(hand);
        made->SetRopesManager(ropesManager.Get());
        return;
    }
    pending->Shoot(direction);
    // Letting go here makes the next tap start a new rope, and keeps Update and GameStateChange
    // from destroying this one.
    currentRope = nullptr;
}

// Compares what the end struck with what the lesson's step needs, since an end can strike
// something other than the tapped object. With shootCount 1 and a tag other than "Enemy", the
// count returns to 0 and the lesson starts over. In free play the count stays 0, so a non-empty
// tag does no more than clear waitHit.
void PlayerShootController::Hit(const std::string& tag) {
    waitHit = false;
    Managers::TutorialManager* tutorial = tutorialManager.Get();
    if (tag.empty()) {
        shootCount = 0;
        if (tutorial) tutorial->ResetPanels();
        return;
    }
    int step = 0;
    const char* expected = nullptr;
    if (shootCount == 1) {
        step = 1;
        expected = "Enemy";
    } else if (shootCount == 2) {
        step = 2;
        expected = "Deadly";
    } else {
        return;
    }
    if (tag == expected) {
        if (tutorial) tutorial->Hit(step);
        return;
    }
    shootCount = 0;
    // Matters after a wrong first hit, when the rope still waits for its second tap; the second
    // tap normally has cleared currentRope already.
    if (auto* rope = currentRope.Get()) rope->DestroyRope();
    currentRope = nullptr;
    if (tutorial) tutorial->ResetPanels();
}

void PlayerShootController::GameStateChange(GameState gameState) {
    if (gameState != GameState::Game) return;
    if (auto* rope = currentRope.Get()) rope->DestroyRope();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
