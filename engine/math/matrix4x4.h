#pragma once
// A 4x4 matrix for the renderer's view and projection. Column-major storage, as GL uploads it;
// points are column vectors (p' = M * p).
// Our own rather than a maths library's: none is among the project's packages, the engine keeps its
// own small value types (vector3.h, quaternion.h), and the camera needs only these few operations.
#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// A homogeneous point (clip coordinates before the divide by `w`).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

/// A 4x4 matrix; `m[column * 4 + row]`.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
        return r;
    }
    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        const Vector3 columns[4] = {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z},
                                    t};
        Matrix4x4 r = Identity();
        for (int c = 0; c < 4; ++c) {
            r.Set(0, c, columns[c].x);
            r.Set(1, c, columns[c].y);
            r.Set(2, c, columns[c].z);
        }
        return r;
    }
    /// A perspective projection of view space (x right, y up, z forward: the engine's axes) into GL
    /// clip space: depth `near` maps to -1 and `far` to +1 after the divide, and `w` is the depth.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far) {
        float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
        Matrix4x4 r;
        r.Set(0, 0, f / aspect);
        r.Set(1, 1, f);
        r.Set(2, 2, (far + near) / (far - near));
        r.Set(2, 3, -2.0f * far * near / (far - near));
        r.Set(3, 2, 1.0f);
        return r;
    }

    constexpr float Get(int row, int column) const { return m[column * 4 + row]; }
    constexpr void Set(int row, int column, float v) { m[column * 4 + row] = v; }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += Get(row, k) * b.Get(k, c);
                r.Set(row, c, s);
            }
        return r;
    }
    /// The homogeneous image of point `p` (w = 1), without the divide.
    constexpr Vector4 Transform(Vector3 p) const {
        return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
                Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
                Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3),
                Get(3, 0) * p.x + Get(3, 1) * p.y + Get(3, 2) * p.z + Get(3, 3)};
    }
    /// The image of point `p` with the perspective divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 h = Transform(p);
        return Vector3{h.x, h.y, h.z} / h.w;
    }
    /// The image of direction `v` (no translation).
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z,
                Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
                Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
    }
};

}  // namespace Vantle::Engine
