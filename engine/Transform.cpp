/*
 * Derives world position, rotation and scale from the local values along a parent chain, and
 * solves for local values when a world value is set. Setters store a local value and mark the
 * subtree dirty; const getters rebuild the cached matrices on demand, parent first. Points go
 * through the full matrix, scale included, while rotations are built from the angles alone, so
 * that transposing inverts them. Re-parenting reads the world values under the old parent,
 * relinks, then solves under the new one.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

constexpr Mat3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Mat3 Multiply(const Mat3& a, const Mat3& b) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

Vector3 Apply(const Mat3& a, const Vector3& v) {
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

Mat3 Transposed(const Mat3& a) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
    return r;
}

// Ry * Rx * Rz: z first, then x, then y.
Mat3 RotationFromEuler(const Vector3& degrees) {
    const double x = degrees.x * Mathf::Deg2Rad, y = degrees.y * Mathf::Deg2Rad,
                 z = degrees.z * Mathf::Deg2Rad;
    const float cx = static_cast<float>(std::cos(x)), sx = static_cast<float>(std::sin(x));
    const float cy = static_cast<float>(std::cos(y)), sy = static_cast<float>(std::sin(y));
    const float cz = static_cast<float>(std::cos(z)), sz = static_cast<float>(std::sin(z));
    return {{{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
             {cx * sz, cx * cz, -sx},
             {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}}};
}

// Maps an angle into [0, 360), so -90 becomes 270. Near-zero values snap to 0 first, since
// rounding noise such as -0.00001 would otherwise come out just below 360.
float NormalizedDegrees(double radians) {
    double d = radians * Mathf::Rad2Deg;
    if (std::abs(d) < 1e-4) return 0;
    if (d < 0) d += 360;
    return d >= 360 ? 0.0f : static_cast<float>(d);
}

// Reads the angles back out of the product that RotationFromEuler builds, where m[1][2] is -sin x.
// Since asin covers only -90 to 90 degrees, (120, 0, 0) comes back as the equivalent (60, 180,
// 180).
Vector3 EulerFromRotation(const Mat3& r) {
    const double sx = std::clamp(-static_cast<double>(r.m[1][2]), -1.0, 1.0);
    const double x = std::asin(sx);
    // Past about 89.7 degrees cos x nearly vanishes from both atan2 pairs. At x = 90 the matrix
    // holds only y - z, so (90, 50, 20) comes back as (90, 30, 0).
    if (std::abs(sx) < 0.99999) {
        return {NormalizedDegrees(x), NormalizedDegrees(std::atan2(r.m[0][2], r.m[2][2])),
                NormalizedDegrees(std::atan2(r.m[1][0], r.m[1][1]))};
    }
    // Looking straight along y: z and y turn about the same axis; put it all in y.
    return {NormalizedDegrees(x), NormalizedDegrees(std::atan2(-r.m[2][0], r.m[0][0])), 0};
}

// Divides the adjugate by the determinant. A false result, as for a zero scale on one axis, leaves
// out untouched. out must not be the same object as a, whose entries are still read after the
// first writes.
bool Invert(const Mat3& a, Mat3& out) {
    const auto& m = a.m;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-12) return false;
    const double inv = 1.0 / det;
    auto at = [&](double v) { return static_cast<float>(v * inv); };
    out.m[0][0] = at(m[1][1] * m[2][2] - m[1][2] * m[2][1]);
    out.m[0][1] = at(m[0][2] * m[2][1] - m[0][1] * m[2][2]);
    out.m[0][2] = at(m[0][1] * m[1][2] - m[0][2] * m[1][1]);
    out.m[1][0] = at(m[1][2] * m[2][0] - m[1][0] * m[2][2]);
    out.m[1][1] = at(m[0][0] * m[2][2] - m[0][2] * m[2][0]);
    out.m[1][2] = at(m[0][2] * m[1][0] - m[0][0] * m[1][2]);
    out.m[2][0] = at(m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    out.m[2][1] = at(m[0][1] * m[2][0] - m[0][0] * m[2][1]);
    out.m[2][2] = at(m[0][0] * m[1][1] - m[0][1] * m[1][0]);
    return true;
}

bool IsIdentity(const Mat3& a) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::abs(a.m[i][j] - kIdentity.m[i][j]) > 1e-6f) return false;
    return true;
}

// A world scale of 6 under a parent scale of 2 gives 3; a zero parent allows no division.
float SafeRatio(float world, float parent, float fallback) {
    return parent != 0 ? world / parent : fallback;
}

}  // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Does not stop at nodes that are already dirty: the game may have cleared hasChanged on them
// without their matrix having been rebuilt since.
void Transform::MarkChanged() {
    hasChanged = true;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localEuler_ = degrees;
    rotated_ = degrees.x != 0 || degrees.y != 0 || degrees.z != 0;
    linearDirty_ = true;
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    linearDirty_ = true;
    MarkChanged();
}

const Mat3& Transform::LocalLinear() const {
    if (linearDirty_) {
        linearCache_ = rotated_ ? RotationFromEuler(localEuler_) : kIdentity;
        // Scaling columns applies scale before rotation: column 0 is where the local x axis ends
        // up, so it takes localScale_.x.
        for (int i = 0; i < 3; ++i) {
            linearCache_.m[i][0] *= localScale_.x;
            linearCache_.m[i][1] *= localScale_.y;
            linearCache_.m[i][2] *= localScale_.z;
        }
        linearDirty_ = false;
    }
    return linearCache_;
}

const Transform::Affine& Transform::WorldMatrix() const {
    // One flag is enough: a rebuild refreshes the parent first and MarkChanged reaches all
    // descendants, so a clean cache implies clean ancestors.
    if (!worldDirty_) return worldCache_;
    const Affine local{LocalLinear(), localPosition_};
    if (parent_) {
        const Affine& up = parent_->WorldMatrix();
        // The parent scales and turns the child's offset before adding its own: 3 on x under a
        // parent at 10 with scale 2 lands at 16.
        worldCache_ = {Multiply(up.linear, local.linear), Apply(up.linear, local.offset) + up.offset};
    } else {
        worldCache_ = local;
    }
    worldDirty_ = false;
    return worldCache_;
}

// Multiplies on the left, nearest ancestor first, so the outermost rotation applies last. The
// result is not cached.
Mat3 Transform::ParentRotation() const {
    Mat3 r = kIdentity;
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t->rotated_) r = Multiply(RotationFromEuler(t->localEuler_), r);
    return r;
}

Mat3 Transform::WorldRotation() const {
    const Mat3 up = ParentRotation();
    return rotated_ ? Multiply(up, RotationFromEuler(localEuler_)) : up;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Affine& world = WorldMatrix();
    return Apply(world.linear, local) + world.offset;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Affine& m = WorldMatrix();
    Mat3 inverse;
    if (!Invert(m.linear, inverse)) return localPosition_;
    return Apply(inverse, world - m.offset);
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Under unrotated ancestors an angle set as -30 is returned as -30; a derived one would read 330.
Vector3 Transform::eulerAngles() const {
    const Mat3 up = ParentRotation();
    if (IsIdentity(up)) return localEuler_;
    return EulerFromRotation(WorldRotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    const Mat3 up = ParentRotation();
    if (IsIdentity(up)) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // Solves parent * local = wanted: with the parent at 30 about z and 90 wanted, the stored
    // angle is 60.
    SetLocalEulerAngles(EulerFromRotation(Multiply(Transposed(up), RotationFromEuler(degrees))));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Vector3& degrees) {
    SetEulerAngles(degrees);
    SetPosition(position);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::Unlink() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    MarkChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would leave the upward walks and the recursion in MarkChanged without an end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: \"" + owner_->name() + "\" cannot go under itself or its own child");
        return;
    }
    // Read before Unlink, because these values depend on the old parent chain.
    const Vector3 worldPosition = position();
    const Mat3 worldRotation = WorldRotation();
    const Vector3 worldScale = lossyScale();
    const bool wasUnrotated = IsIdentity(ParentRotation());

    Unlink();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        SetLocalScale({SafeRatio(worldScale.x, parentScale.x, localScale_.x),
                       SafeRatio(worldScale.y, parentScale.y, localScale_.y),
                       SafeRatio(worldScale.z, parentScale.z, localScale_.z)});
        const Mat3 up = ParentRotation();
        // If neither the old nor the new ancestors turn the object, its stored angles still hold;
        // skipping the matrix round trip keeps values such as -30 or 370 as set.
        if (!(wasUnrotated && IsIdentity(up)))
            SetLocalEulerAngles(EulerFromRotation(Multiply(Transposed(up), worldRotation)));
        SetPosition(worldPosition);
    }
    // Needed when a root gains a parent with worldPositionStays false: Unlink returned early and
    // no setter ran, so stale world matrices would remain.
    MarkChanged();
    owner_->world().OnParentChanged(*owner_);
}

}  // namespace engine
