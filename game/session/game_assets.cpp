/*
 * Fills the sound table from a fixed list that pairs each sound with its resource path. The enum
 * value picks the slot, so the order of the rows does not matter.
 */
#include "game/session/game_assets.h"

#include <utility>

#include "engine/resources/resources.h"

namespace Vantle::Scripts::Game::Managers {

void GameAssets::LoadSounds() {
    // Paths go to the loader exactly as written, spaces included, so they must match the resource
    // names.
    static constexpr std::pair<Sound, const char*> paths[] = {
        {Sound::Balloon, "Sounds/KQ_balloon"},        {Sound::Button, "Sounds/KQ_button"},
        {Sound::Fireworks, "Sounds/KQ_fireworks"},    {Sound::LevelComplete, "Sounds/KQ_level_complete"},
        {Sound::LevelFail, "Sounds/KQ_level_fail"},   {Sound::OpenSkin, "Sounds/KQ_new skin_open"},
        {Sound::Randomizer, "Sounds/KQ_randomizer"},  {Sound::RobotExplosion, "Sounds/KQ_robot_explosion"},
        {Sound::ShootRope, "Sounds/KQ_shoot_rope"},   {Sound::SkinButton, "Sounds/KQ_skin_button"},
        {Sound::LetsGo, "Sounds/KQ_Lets_Go "},        {Sound::RopeConnect, "Sounds/KQ_rope_connect"},
        {Sound::BossDamage, "Sounds/KQ_boss damage"}, {Sound::Electrocuting, "Sounds/KQ_electrocuting"},
        {Sound::Trampoline, "Sounds/KQ_trampoline"},  {Sound::MachineGun, "Sounds/KQ_machine gun"},
        {Sound::Catapult, "Sounds/KQ_catapult"},      {Sound::RobotCollision, "Sounds/KQ_robot_collision"},
    };
    // Stops the build when a sound is added without a row. It compares only the totals: a sound
    // listed twice in place of another would still compile and leave the other's slot unfilled.
    static_assert(std::size(paths) == static_cast<std::size_t>(Sound::Count));
    // A missing clip is only warned about: playing it does nothing.
    for (const auto& [sound, path] : paths)
        sounds[static_cast<std::size_t>(sound)] = Engine::Resources::Load<Engine::AudioClip>(path);
}

}  // namespace Vantle::Scripts::Game::Managers
