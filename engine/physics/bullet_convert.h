#pragma once
// Conversions between the engine's value types and Bullet's. Engine code only.
#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace Vantle::Engine
