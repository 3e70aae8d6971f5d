/*
 * Keeps the tree links and turns local values into world ones. Nothing is cached: each world query
 * walks up the parents, so a changed local value shows at once in the whole subtree, at a cost
 * that grows with depth. SetParent is the guarded way to move a node, as it refuses cycles and
 * passes on changes of activation; Link and Unlink touch only the pointers.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 point, float degrees) {
    if (degrees == 0) return point;
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

// A zero scale flattens the axis: nothing maps back onto it, so it reads as 0.
float Divide(float value, float scale) { return scale != 0 ? value / scale : 0; }

}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A destroyed object is on its way out: linking it would leave the parent a dangling child.
    if (parent == _parent || _gameObject->IsDestroyed()) return;
    // IsChildOf starts at the parent, so the node itself needs its own test. A cycle would make
    // the walks up the tree endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("'" + _gameObject->Name + "' cannot become a child of its own descendant '" +
                   parent->_gameObject->Name + "'.");
        return;
    }
    // World values come from the old parent chain, so they must be read before Unlink.
    Vector3 position = keepWorld ? Position() : Vector3{};
    float rotation = keepWorld ? Rotation() : 0;
    Vector3 scale = keepWorld ? LossyScale() : Vector3{};

    // Only components hear of a change of activation: a bare leaf (a new object) has none to tell.
    const bool bare = _children.empty() && _gameObject->_components.empty();
    GameObject::Activation before;
    if (!bare) before = _gameObject->ActivationOfSubtree();
    Unlink();
    Link(parent);
    if (keepWorld) {
        // Rotations add up along the tree: a world rotation of 90 under a parent at 30 becomes a
        // local 60.
        LocalRotation = parent ? rotation - parent->Rotation() : rotation;
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        LocalScale = {Divide(scale.x, parentScale.x), Divide(scale.y, parentScale.y), Divide(scale.z, parentScale.z)};
        SetPosition(position);
    }
    // Done after linking, so the object is already in the destroyed parent's subtree when it is
    // destroyed itself.
    if (parent && parent->_gameObject->IsDestroyed()) _gameObject->GetScene().Destroy(*_gameObject);
    if (!bare) _gameObject->ApplyActivation(before);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (auto* node = _parent; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(LocalPosition) : LocalPosition; }

void Transform::SetPosition(Vector3 position) {
    LocalPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

float Transform::Rotation() const { return _parent ? _parent->Rotation() + LocalRotation : LocalRotation; }

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), LocalScale) : LocalScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 inParent = LocalPosition + Rotate(Vector3::Scale(point, LocalScale), LocalRotation);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    // The same steps undone in reverse, outermost parent first: (5, 2) goes back to (0, 2), (2, 0)
    // and, after the division, (1, 0).
    Vector3 local = Rotate(inParent - LocalPosition, -LocalRotation);
    return {Divide(local.x, LocalScale.x), Divide(local.y, LocalScale.y), Divide(local.z, LocalScale.z)};
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    if (parent) parent->_children.push_back(this);
}

void Transform::Unlink() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

}  // namespace engine
