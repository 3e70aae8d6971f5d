#pragma once
// Where a game object is: local position, scale and rotation (degrees about z, counter-clockwise)
// relative to the parent, and the parent-child links of the scene's tree.

#include <cstddef>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& gameObject) : _gameObject(&gameObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition;
    Vector3 LocalScale{1, 1, 1};
    float LocalRotation = 0;

    GameObject& GetGameObject() const { return *_gameObject; }

    Transform* Parent() const { return _parent; }
    // Appends this object to the parent's children (null: a root of the scene). The local values are
    // kept unless keepWorld asks for the world position, rotation and scale to stay where they were.
    // A parent inside this object's own subtree is refused with an error; a destroyed parent destroys
    // this object too.
    void SetParent(Transform* parent, bool keepWorld = false);

    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    // A copy, so that callers may destroy or move children while going through it.
    std::vector<Transform*> Children() const { return _children; }
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    // The product of the scales up the tree (rotation is ignored).
    Vector3 LossyScale() const;

    // From this transform's space to the world, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

private:
    friend class Scene;

    // Only the links: no hooks, no activation changes.
    void Link(Transform* parent);
    void Unlink();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace engine
