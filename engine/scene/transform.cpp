#include "engine/scene/transform.h"

#include <algorithm>

#include "base/assert.h"
#include "engine/scene/scene_graph.h"

namespace Vantle::Engine {

Transform* Transform::Parent() const {
    GameObject* p = gameObject().Parent();
    return p ? &p->transform() : nullptr;
}

void Transform::PoseChanged() {
    if (worldPose.stale) return;  // and so is everything under it
    worldPose.stale = true;
    worldPose.known = 0;
    ++worldPose.version;
    // A component may set a pose before it is attached (a template's parts while they are built).
    if (GameObject* o = owner)
        for (const auto& child : o->Children()) child->transform().PoseChanged();
}

void Transform::SettleChain() const {
    for (const Transform* t = this; t && t->worldPose.stale; t = t->Parent()) t->worldPose.stale = false;
}

// Each world value is worked out exactly as the uncached walk up the parents would, so a kept value
// is the same, bit for bit, as a fresh one.
Vector3 Transform::Position() const {
    Settle();
    if (!(worldPose.known & WorldPose::KnownPosition)) {
        const Transform* p = Parent();
        worldPose.position = p ? p->TransformPoint(localPosition) : localPosition;
        worldPose.known |= WorldPose::KnownPosition;
    }
    return worldPose.position;
}

Quaternion Transform::Rotation() const {
    Settle();
    if (!(worldPose.known & WorldPose::KnownRotation)) {
        const Transform* p = Parent();
        worldPose.rotation = p ? (p->Rotation() * localRotation).Normalized() : localRotation;
        worldPose.known |= WorldPose::KnownRotation;
    }
    return worldPose.rotation;
}

Vector3 Transform::LossyScale() const {
    Settle();
    if (!(worldPose.known & WorldPose::KnownScale)) {
        const Transform* p = Parent();
        worldPose.scale = p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
        worldPose.known |= WorldPose::KnownScale;
    }
    return worldPose.scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Up the parents in one loop: each takes the point from its own space into its parent's.
    Vector3 v = local;
    for (const Transform* t = this; t; t = t->Parent())
        v = t->localPosition + t->localRotation * Vector3::Scale(t->localScale, v);
    return v;
}

namespace {

// A point in the parent's space to the point in `t`'s own.
Vector3 FromParent(const Transform& t, Vector3 inParent) {
    Vector3 v = t.LocalRotation().Inverse() * (inParent - t.LocalPosition());
    // Most objects have a scale of one, and dividing by one is exact: no division for them.
    const Vector3 scale = t.LocalScale();
    if (scale == Vector3::One()) return v;
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, scale.x), safeDiv(v.y, scale.y), safeDiv(v.z, scale.z)};
}

}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // From the root down, in one loop rather than a call per ancestor (the same steps in the same
    // order, so the same result bit for bit); a chain deeper than the list starts from its top.
    constexpr int Most = 32;
    const Transform* chain[Most];
    int n = 0;
    const Transform* t = this;
    for (; t && n < Most; t = t->Parent()) chain[n++] = t;
    Vector3 v = t ? t->InverseTransformPoint(world) : world;
    while (n > 0) v = FromParent(*chain[--n], v);
    return v;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
    PoseChanged();
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = Parent();
    localRotation = (p ? p->Rotation().Inverse() * world : world).Normalized();
    PoseChanged();
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - Position();
    if (d.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw std::logic_error("'" + self.Name() + "' cannot become a child of itself or of its own child");
    if (Parent() == parent) return;
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    Scene* scene = parent ? parent->gameObject().GetScene() : self.GetScene();
    if (!parent && !scene) scene = &SceneManager::GetActiveScene();
    auto owned = SceneGraph::Detach(self);
    SceneGraph::Attach(std::move(owned), scene, parent ? &parent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPositionAndRotation(pos, rot);
        // The size on screen stays too: a rope end stuck to a wide, flat ground keeps its round end.
        Vector3 under = parent ? parent->LossyScale() : Vector3::One();
        auto keep = [](float world, float parentScale) {
            return parentScale != 0 ? world / parentScale : world;
        };
        localScale = {keep(scale.x, under.x), keep(scale.y, under.y), keep(scale.z, under.z)};
        PoseChanged();
    }
    SceneGraph::Reconcile(self);
}

int Transform::ChildCount() const {
    return static_cast<int>(gameObject().Children().size());
}

Transform* Transform::GetChild(int index) const {
    return &gameObject().Children().at(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : at->gameObject().Children())
            if (c->Name() == part) {
                next = &c->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return *t;
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    const auto& list = self.Parent() ? self.Parent()->Children()
                                     : (self.GetScene() ? self.GetScene()->Roots() : self.Children());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return static_cast<int>(i);
    // Only an object outside any scene and parent (a template being built) has no place.
    VANTLE_ASSERT(!self.Parent() && !self.GetScene());
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    Scene* scene = self.GetScene();
    GameObject* parent = self.Parent();
    if (!parent && !scene) return;
    auto owned = SceneGraph::Detach(self);
    SceneGraph::Attach(std::move(owned), scene, parent, index);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace Vantle::Engine
