/*
 * Hands the session's seven data assets and two components to the type registry in one explicit
 * call. Nothing here runs at static initialisation, so the call has to come before content that
 * relies on these registrations is read.
 */
#include "game/session/register_session_types.h"

#include "engine/reflection/type_registry.h"
#include "game/session/hands_data.h"
#include "game/session/location_data.h"
#include "game/session/location_manager.h"
#include "game/session/locations_after_end_game_data.h"
#include "game/session/materials_platforms_data.h"
#include "game/session/notifications_data.h"
#include "game/session/platform_texture_changer.h"
#include "game/session/special_enemy_skin_data.h"
#include "game/session/special_rope_skin_data.h"

namespace Vantle::Scripts::Game {

void RegisterSessionTypes() {
    using Engine::TypeRegistry;
    // `Add` takes the type as a template argument, so a type joining this list also needs its
    // header included above.
    TypeRegistry::Add<Data::HandsData>();
    TypeRegistry::Add<Data::LocationData>();
    TypeRegistry::Add<Data::LocationsAfterEndGameData>();
    TypeRegistry::Add<Data::MaterialsPlatformsData>();
    TypeRegistry::Add<Data::NotificationsData>();
    TypeRegistry::Add<Data::SpecialEnemySkinData>();
    TypeRegistry::Add<Data::SpecialRopeSkinData>();
    TypeRegistry::Add<Managers::LocationManager>();
    TypeRegistry::Add<PlatformTextureChanger>();
}

}  // namespace Vantle::Scripts::Game
