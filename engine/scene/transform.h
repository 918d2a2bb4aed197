#pragma once
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// The pose of an object and its place in the hierarchy. Every object has exactly one, created with
/// it. World values are derived from the parent chain when first read and kept until this object's
/// or an ancestor's local pose or parent changes.
class Transform final : public Component {
    VANTLE_COMPONENT(Transform)
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 p) {
        localPosition = p;
        PoseChanged();
    }
    void SetLocalRotation(Quaternion r) {
        localRotation = r.Normalized();
        PoseChanged();
    }
    void SetLocalScale(Vector3 s) {
        localScale = s;
        PoseChanged();
    }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) {
        localRotation = Quaternion::Euler(deg);
        PoseChanged();
    }

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// The world scale, ignoring rotation-induced skew.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetPositionAndRotation(Vector3 world, Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    /// Local point to world point, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Local direction to world direction (rotation only), and back.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Moves by `delta` in world space.
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    /// Turns so that forward points at `target`.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    /// The parent, or null for a root.
    Transform* Parent() const;
    /// Moves this object under `parent` (null: to the root of its scene). With `worldPositionStays`
    /// the world pose and the size in the world are kept, otherwise the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    /// The first direct child of that name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    /// The topmost ancestor (itself for a root).
    Transform& Root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    /// A number that changes whenever the world pose may have changed (a local pose set here or on
    /// an ancestor, a new parent). While it stays the same, the world pose stays the same, bit for
    /// bit; a caller keeps it to skip work for objects nobody moved.
    std::uint64_t PoseVersion() const {
        Settle();
        return worldPose.version;
    }

private:
    friend class SceneGraph;

    // The world pose as last worked out. `stale` holds for the whole subtree under a stale
    // transform (a settled one has settled ancestors), so marking a subtree stops at a stale child;
    // `known` says which world values are kept. A copy starts stale: its parent is another.
    struct WorldPose {
        enum : std::uint8_t { KnownPosition = 1, KnownRotation = 2, KnownScale = 4 };
        WorldPose() = default;
        WorldPose(const WorldPose&) {}
        WorldPose& operator=(const WorldPose&) = delete;
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{};
        std::uint64_t version = 1;
        bool stale = true;
        std::uint8_t known = 0;
    };

    /// Forgets the world pose of this transform and of all under it.
    void PoseChanged();
    /// Makes this transform and its ancestors settled (not stale), so that world values can be kept.
    void Settle() const {
        if (worldPose.stale) SettleChain();
    }
    void SettleChain() const;

    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale = Vector3::One();
    mutable WorldPose worldPose;
};

}  // namespace Vantle::Engine
