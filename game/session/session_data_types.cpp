// Fields of the game session's data assets and scene components, as authored in content.
#include "engine/reflection/field_checks.h"
#include "engine/reflection/type_builder.h"
#include "game/session/hands_data.h"
#include "game/session/location_data.h"
#include "game/session/location_manager.h"
#include "game/session/locations_after_end_game_data.h"
#include "game/session/materials_platforms_data.h"
#include "game/session/notifications_data.h"
#include "game/session/special_enemy_skin_data.h"
#include "game/session/special_rope_skin_data.h"

namespace Vantle::Scripts::Game {

using Engine::TypeBuilder;

// The rarity authored here also decides a skin's position, because SkinShop sorts by it and saves
// the selection as an index into the sorted list. Changing it in content can therefore make a
// saved index point at another skin. Whether a skin is opened or unlocked is player state and not
// among these fields.
void Data::HandsData::Describe(TypeBuilder<HandsData>& t) {
    t.Field("handsRarityType", &HandsData::handsRarityType)
        .Field("handsTemplate", &HandsData::handsTemplate)
        .Field("skinIcon", &HandsData::skinIcon)
        .Field("handsMesh", &HandsData::handsMesh)
        .Field("materials", &HandsData::materials)
        .Field("ropeColor", &HandsData::ropeColor);
}

// Only the enemy textures carry a check: the list must hold at least one entry. The other three
// fields are taken as authored.
void Data::LocationData::Describe(TypeBuilder<LocationData>& t) {
    t.Field("skyBox", &LocationData::skyBox)
        .Field("fogColor", &LocationData::fogColor)
        .Field("enemyTextureDatas", &LocationData::enemyTextureDatas, Engine::FieldChecks::NotEmpty())
        .Field("locationType", &LocationData::locationType);
}

// PlayerProgress takes the after-game list as `after`. Editing it can change which location a
// level maps to; a saved index that no longer fits is then replaced by CheckLocationIndex.
void Data::LocationsAfterEndGameData::Describe(TypeBuilder<LocationsAfterEndGameData>& t) {
    t.Field("locationsAfterEndGame", &LocationsAfterEndGameData::locationsAfterEndGame);
}

// Two groups, port and city, with three materials each. PlatformTextureChanger gets its material
// from this asset by platform style and location type.
void Data::MaterialsPlatformsData::Describe(TypeBuilder<MaterialsPlatformsData>& t) {
    t.Field("portMaterialPort", &MaterialsPlatformsData::portMaterialPort)
        .Field("portMaterialCity", &MaterialsPlatformsData::portMaterialCity)
        .Field("portMaterialAirport", &MaterialsPlatformsData::portMaterialAirport)
        .Field("cityMaterialPort", &MaterialsPlatformsData::cityMaterialPort)
        .Field("cityMaterialCity", &MaterialsPlatformsData::cityMaterialCity)
        .Field("cityMaterialAirport", &MaterialsPlatformsData::cityMaterialAirport);
}

void Data::NotificationData::Describe(TypeBuilder<NotificationData>& t) {
    t.Field("title", &NotificationData::title).Field("body", &NotificationData::body);
}

void Data::NotificationsData::Describe(TypeBuilder<NotificationsData>& t) {
    t.Field("unlockNewSkinNotification", &NotificationsData::unlockNewSkinNotification)
        .Field("enemySkinNotification", &NotificationsData::enemySkinNotification)
        .Field("specialRopeNotification", &NotificationsData::specialRopeNotification)
        .Field("bossNotification", &NotificationsData::bossNotification)
        .Field("defaultNotifications", &NotificationsData::defaultNotifications);
}

// As in LocationData, the texture list may not be empty, while the preview fields have no check.
void Data::SpecialEnemySkinData::Describe(TypeBuilder<SpecialEnemySkinData>& t) {
    t.Field("specialSkinPreview", &SpecialEnemySkinData::specialSkinPreview)
        .Field("previewColor", &SpecialEnemySkinData::previewColor)
        .Field("enemyTextureDatas", &SpecialEnemySkinData::enemyTextureDatas,
               Engine::FieldChecks::NotEmpty());
}

// Shares the two preview fields with SpecialEnemySkinData but names a rope template in place of a
// texture list, and has no checks.
void Data::SpecialRopeSkinData::Describe(TypeBuilder<SpecialRopeSkinData>& t) {
    t.Field("specialSkinPreview", &SpecialRopeSkinData::specialSkinPreview)
        .Field("previewColor", &SpecialRopeSkinData::previewColor)
        .Field("ropeTemplate", &SpecialRopeSkinData::ropeTemplate);
}

// Belongs to a scene component, unlike the Data types above.
void Managers::LocationManager::Describe(TypeBuilder<LocationManager>& t) {
    t.Field("locationData", &LocationManager::locationData);
}

}  // namespace Vantle::Scripts::Game
