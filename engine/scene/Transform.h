#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
//
// Conventions the game depends on:
// - x right, y up, z away from the viewer (left-handed), one unit per grid cell.
// - Rotations are the standard rotation matrices: a positive turn about x carries +y toward +z,
//   about y carries +z toward +x, about z carries +x toward +y.
// - Euler angles (x, y, z) in degrees compose as z first, then x, then y, all about the
//   parent's axes: rotation = Ry * Rx * Rz. Reading them back gives each angle in [0, 360).
#include "engine/core/ObjectPool.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

class GameObject;

enum class Space { Self, World };

// Euler angles in degrees <-> quaternion, with the composition order above.
glm::quat QuatFromEuler(const glm::vec3& eulerDegrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

class Transform {
public:
    // The list of children lives in `pool` when there is one (the object's scene's).
    explicit Transform(GameObject& owner, ObjectPool* pool = nullptr)
        : _gameObject(&owner), _children(PoolListAllocator<Transform*>(pool)) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    // Local pose.
    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    glm::vec3 localEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalEulerAngles(const glm::vec3& eulerDegrees) { SetLocalRotation(QuatFromEuler(eulerDegrees)); }

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& eulerDegrees) { SetRotation(QuatFromEuler(eulerDegrees)); }

    // The object's own axes in world space.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // Turns by an angle in degrees about an axis of the object itself or of the world.
    void Rotate(const glm::vec3& axis, float angleDegrees, Space space = Space::Self);
    // Turns by Euler angles (z, then x, then y) about the object's own or the world's axes.
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Translate(const glm::vec3& offset, Space space = Space::Self);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const { return glm::inverse(rotation()) * direction; }

    // Hierarchy. With keepWorld the object keeps its world pose; otherwise its local pose.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorld = true);
    const PoolVector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(std::string_view childName) const;
    // Room for this many children, for templates that know what they hold.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void DetachFromParent();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    PoolVector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    // A dirty transform has dirty descendants; a clean one has a clean parent chain.
    mutable bool _dirty = true;
};
