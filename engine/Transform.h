#pragma once
// A GameObject's place in the hierarchy: local position (x, y, depth z), Euler rotation in degrees,
// signed local scale, parent and children; world position, rotation and lossy scale derive from
// the parent chain. Rotations apply about z, then x, then y.

#include <cstddef>
#include <vector>

#include "engine/Mathf.h"

namespace engine {

class GameObject;

// The rotation and scale part of a transform, row-major, applied to column vectors.
struct Mat3 {
    float m[3][3];
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps world position, rotation and (lossy) scale; otherwise the local
    // values stay. Parenting under itself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    Transform& root();
    // True for the ancestor itself too.
    bool IsChildOf(const Transform& ancestor) const;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Vector3& localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    // A root's angles are its local ones as set; under a rotated parent they are derived, in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Vector3& degrees);
    // Product of the local scales up the chain (rotation ignored).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // Set whenever this transform or an ancestor moves, turns, scales or is re-parented; the
    // game clears it.
    bool hasChanged = true;

private:
    struct Affine {
        Mat3 linear;
        Vector3 offset;
    };
    const Mat3& LocalLinear() const;
    // Kept until this transform or an ancestor changes (MarkChanged).
    const Affine& WorldMatrix() const;
    Mat3 WorldRotation() const;
    Mat3 ParentRotation() const;
    void MarkChanged();
    void Unlink();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
    mutable Mat3 linearCache_{};
    mutable bool linearDirty_ = true;
    mutable Affine worldCache_{};
    mutable bool worldDirty_ = true;
    bool rotated_ = false;  // some local angle is non-zero

    friend class World;
};

}  // namespace engine
