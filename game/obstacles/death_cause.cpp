/*
 * Works out what a kill report says about a scene object by walking up its hierarchy. The cause
 * comes from a marker on the way, and the kind from the cleaned name of the ancestor just below
 * the platform.
 */
#include "game/obstacles/death_cause.h"

#include <cctype>

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void DeathCause::Describe(Engine::TypeBuilder<DeathCause>& t) {
    t.Field("cause", &DeathCause::cause);
}

std::string DeathCauseOf(const Engine::GameObject& object, const std::string& fallback) {
    const auto* marker = object.GetComponentInParent<DeathCause>();
    // A marker with an empty cause counts as no marker.
    return marker && !marker->Cause().empty() ? marker->Cause() : fallback;
}

std::string KindOf(const Engine::GameObject& object) {
    // With no platform above, the walk ends at the root object.
    const Engine::Transform* node = &object.transform();
    while (node->Parent() && !node->Parent()->gameObject().GetComponent<Managers::PlatformManager>())
        node = node->Parent();
    return KindName(node->gameObject().Name());
}

std::string KindName(std::string name) {
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Digits go only when a space precedes them: "Tesla 2(Clone)" is first cut to "Tesla 2", then
    // to "Tesla", while "Tesla2" and a bare "2" stay whole.
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    if (end > 0 && end < name.size() && name[end - 1] == ' ') name.erase(end - 1);
    return name;
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
