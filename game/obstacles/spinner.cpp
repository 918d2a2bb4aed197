/*
 * Turns an object a little further on each update, at a set angular speed.
 */
#include "game/obstacles/spinner.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void Spinner::Describe(Engine::TypeBuilder<Spinner>& t) {
    t.Field("axis", &Spinner::axis).Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

void Spinner::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 360 degrees a
    // second over a 0.02 s frame gives 7.2 degrees.
    const float degrees = degreesPerSecond * Engine::Time::DeltaTime();
    transform().SetLocalRotation(transform().LocalRotation() * Engine::Quaternion::AngleAxis(degrees, axis));
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
