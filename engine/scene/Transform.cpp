/*
 * Keeps each object's local pose and derives its world pose from the chain of parents. Setters
 * store local values and mark the subtree dirty; localToWorldMatrix rebuilds the cached matrix on
 * the next read, cleaning the parents first. World setters convert their argument into the
 * parent's space and then go through the local ones. Reparenting changes both ends of the link
 * together, since parent and child point at each other.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace {
// Brings an angle into [0, 360): 725 becomes 5, and -90 stays -90 after fmod and then becomes 270.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& eulerDegrees) {
    const glm::vec3 r = glm::radians(eulerDegrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so the turn about z is applied before x and then y.
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int column) { return m[column][row]; };  // glm is column-major
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Beyond this limit x is within about 0.26 degrees of a right angle and cos x is nearly 0, so
    // both arguments of each atan2 would be mostly rounding noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: only y + z or y - z is defined; put it all in y.
        z = 0.0f;
        // With z at 0 the matrix is Ry * Rx, where R[2][0] = -sin y and R[0][0] = cos y.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    glm::vec3 wrapped(WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z));
    // Values within rounding of a whole turn read back as 0, not 359.99994.
    for (int i = 0; i < 3; ++i) {
        if (360.0f - wrapped[i] < 1e-4f) wrapped[i] = 0.0f;
    }
    return wrapped;
}

void Transform::MarkDirty() {
    // Descendants of a dirty transform are already dirty, so repeated setter calls cost nothing
    // more until someone reads the matrix.
    if (_dirty) return;
    _dirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Repeated turns multiply quaternions and drift from unit length, which would creep into the
    // matrix as scale.
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        glm::mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation equals rotation * scale: a point is scaled, then
        // turned, then moved.
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = glm::vec4(_localPosition, 1.0f);
        // Reading the parent's matrix cleans the parent first, which keeps a clean transform from
        // ever having a dirty ancestor.
        _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Built from the quaternions and not from the matrix, so scale cannot distort it.
glm::quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a unit child
// turned 90 degrees about z reads (2, 1, 1), although its own y axis is the stretched one.
glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space space) {
    // The axis may have any length except zero, which cannot be normalized.
    const glm::quat turn = glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
    if (space == Space::Self) {
        // A factor on the right turns about the object's own axes; one on the left, as below,
        // turns about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = QuatFromEuler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    if (space == Space::Self) {
        // The offset is rotated but not scaled, so (0, 0, 1) moves one world unit forward whatever
        // the object's scale.
        SetPosition(position() + TransformDirection(offset));
    } else {
        SetPosition(position() + offset);
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    // Needs an invertible matrix, so no scale in the parent chain may be zero on any axis.
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(point, 1.0f));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    // A root reads 0, the same as a first child.
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // The index counts positions with this child taken out: in A, B, C, moving A to 2 leaves B, C
    // and inserts at the end, giving B, C, A. Order does not affect poses, so nothing is marked
    // dirty.
    std::erase(siblings, this);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// A transform counts as its own child here, which also lets SetParent refuse to put an object
// under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view childName) const {
    // Looks at direct children only; the first one in sibling order wins.
    for (Transform* child : _children) {
        if (child->gameObject().name == childName) return child;
    }
    return nullptr;
}

void Transform::DetachFromParent() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the link changes, as it depends on the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    // Moving a root at (1, 0, 0) under an unturned, unscaled parent at (5, 0, 0) gives it the
    // local position (-4, 0, 0) when the world pose is kept; otherwise it keeps (1, 0, 0) and ends
    // up at (6, 0, 0).
    if (keepWorld) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPosition);
            _localRotation = glm::normalize(glm::inverse(parent->rotation()) * worldRotation);
            _localScale = worldScale / parent->lossyScale();
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    _dirty = false;  // force the walk below even if already dirty
    MarkDirty();
    // Told last, when links and pose are already settled.
    _gameObject->OnParentChanged();
}
