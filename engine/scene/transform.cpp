/*
 * Places objects relative to their parents and keeps the tree that links them. Changes to the
 * local values mark cached matrices stale, and the world and inverse matrices are rebuilt only
 * when read, parents included. Link and Unlink maintain the sibling lists, which live in the
 * parent or, for roots, in the scene. SetParent combines both halves: it checks, relinks, restores
 * the world placement if asked, and then tells the components concerned.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Gives `fallback` on the axes where the divisor is 0.
Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(divisor[i]) > 1e-12f) fallback[i] = dividend[i] / divisor[i];
    }
    return fallback;
}

}  // namespace

ENGINE_COMPONENT(Transform);

void Transform::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 Transform::LossyScale() const {
    // Taking the rotation out of the world matrix leaves the scale on the diagonal. Shear from a
    // rotated child of an unevenly scaled parent lands off the diagonal and is ignored.
    const glm::mat3 scale = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return {scale[0][0], scale[1][1], scale[2][2]};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // With a parent turned 90 degrees about an axis, a wanted 120 about it gives a local 30.
    localRotation_ = glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
    Moved();
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Transform::WorldMatrix() const {
    if (std::exchange(stale_, false)) {
        world_ = Compose(localPosition_, localRotation_, localScale_);
        if (parent_) world_ = parent_->WorldMatrix() * world_;
        inverseStale_ = true;
    }
    return world_;
}

const Mat4& Transform::InverseWorldMatrix() const {
    // Reading the world matrix first brings `inverseStale_` up to date, here and above.
    WorldMatrix();
    if (!inverse_) inverse_ = std::make_unique<Mat4>();
    // The inverse applies the steps backwards: translation is undone first, then rotation, then
    // scale. An axis scaled to 0 has no inverse and gets 0 instead of infinity.
    if (std::exchange(inverseStale_, false)) {
        *inverse_ = Compose(Vec3(0), kNoRotation, Divide(Vec3(1), localScale_, Vec3(0))) *
                    Compose(glm::conjugate(localRotation_) * -localPosition_, glm::conjugate(localRotation_), Vec3(1));
        if (parent_) *inverse_ = *inverse_ * parent_->InverseWorldMatrix();
    }
    return *inverse_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (GetObject().ending_ || (parent && parent->GetObject().ending_)) throw Error("the SceneObject was destroyed");
    if (parent == parent_) return;
    if (parent && parent->IsWithin(*this)) throw Error("\"{}\" cannot be put below itself", Name());
    Scene& scene = GetObject().GetScene();
    if (GetObject().IsTemplate() || (parent && parent->GetObject().IsTemplate())) {
        throw Error("a template cannot be rearranged; instantiate it first");
    }
    // Height counts this transform too. A subtree 3 high, put below a parent that has two
    // ancestors, gives 3 + 3 = 6.
    int depth = Height();
    for (const Transform* above = parent; above; above = above->parent_) ++depth;
    if (depth > kMaxDepth) throw Error("objects cannot be nested more than {} deep", kMaxDepth);

    // The world placement must be read before Unlink, which cuts the link to the old parent that
    // it depends on.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Transform* former = parent_;
    Unlink();
    Link(parent, &scene);
    if (keepWorld) {
        localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
        localRotation_ = glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
        // With a local scale of 1, LossyScale yields what the new parent contributes. A former
        // world scale of 6 below a parent scaled by 2 becomes 6 / 2 = 3; where the parent
        // contributes 0, the old local scale stays.
        const Vec3 wanted = std::exchange(localScale_, Vec3(1));
        // Without this, LossyScale would read the matrix cached under the former parent. Watching
        // components are called only by the Invalidate below, when the placement is final.
        stale_ = true;
        localScale_ = Divide(scale, LossyScale(), wanted);
    }
    Invalidate();

    Tell(&Component::OnParentChanged, true);
    if (former) former->Tell(&Component::OnChildrenChanged, false);
    if (parent) parent->Tell(&Component::OnChildrenChanged, false);
    GetObject().RefreshActive();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Error("\"{}\" has no child {}; it has {}", Name(), index, ChildCount());
    }
    return *children_[size_t(index)];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Transform*>(this);
    const size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Siblings may share a name, so a branch without the rest of the path does not end the search;
    // the next match is tried.
    for (Transform* child : children_) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (index < 0 || index >= int(siblings.size())) index = int(siblings.size()) - 1;
    if (siblings[size_t(index)] == this) return;
    std::erase(siblings, this);
    // The index counts without this transform, so it ends up exactly there: moving A to 1 in A, B,
    // C gives B, A, C.
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->Tell(&Component::OnChildrenChanged, false);
}

void Transform::Invalidate() {
    stale_ = true;
    for (Transform* child : children_) {
        // A stale child can be skipped because everything below it is stale as well: reading a
        // world matrix refreshes the ancestors too, so a fresh node has no stale one above it.
        if (!child->stale_) child->Invalidate();
    }
    if (watchers_ == 0) return;
    const std::vector<Component*>& components = GetObject().components_;
    // Goes by index because a called component may add another to this same vector and make it
    // reallocate.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->watching_) components[i]->Call(&Component::OnTransformChanged);
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    if (!parent_ && !scene_) throw Error("the SceneObject was destroyed");
    return parent_ ? parent_->children_ : scene_->roots_;
}

void Transform::Link(Transform* parent, Scene* scene) {
    parent_ = parent;
    // A linked transform has either a parent or a scene, not both. Siblings relies on this to pick
    // the list, and throws when both are null.
    scene_ = parent ? nullptr : scene;
    Siblings().push_back(this);
}

void Transform::Unlink() {
    // From the back, where new objects are.
    std::vector<Transform*>& siblings = Siblings();
    // The base of a reverse iterator lies one past the element it refers to, hence the -1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
    scene_ = nullptr;
}

int Transform::Height() const {
    int below = 0;
    for (const Transform* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

void Transform::Tell(void (Component::*step)(), bool descendants) {
    // The list is a finished copy, so a step may change the hierarchy. A component that an earlier
    // step has brought to its end is skipped.
    for (Component* component :
         descendants ? GetObject().GetComponentsInChildren<Component>(true) : GetObject().Components()) {
        if (!component->ending_) component->Call(step);
    }
}

}  // namespace engine
