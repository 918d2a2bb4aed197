/*
 * Exposes the point's kind to reflection under the field name "pathPointType".
 */
#include "game/session/path_point.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game {

void PathPoint::Describe(Engine::TypeBuilder<PathPoint>& t) {
    t.Field("pathPointType", &PathPoint::pathPointType);
}

}  // namespace Vantle::Scripts::Game
