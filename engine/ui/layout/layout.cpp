/*
 * Works out what sizes an object asks for, and runs layout controllers down a tree of rectangles,
 * one axis at a time. Marking a rectangle climbs through the parents that place their children and
 * queues the topmost, so one rebuild covers everything the change can move. Rebuilding then goes
 * from that root downwards, widths before heights.
 */
#include "engine/ui/layout/layout.h"

#include <climits>

#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The root of the innermost `Rebuild` now running, or null. `MarkDirty` reads it to drop requests
// that the rebuild's own changes cause.
const UIRect* beingRebuilt = nullptr;

bool PlacesChildren(const UIRect& rect) {
    if (!rect.GetComponent<LayoutController>()) return false;
    const auto controllers = rect.GetObject().GetComponents<LayoutController>();
    return std::any_of(controllers.begin(), controllers.end(),
                       [](const LayoutController* each) { return each->IsEnabled() && each->PlacesChildren(); });
}

void Apply(const Transform& transform, int axis) {
    const auto controllers = transform.GetObject().GetComponents<LayoutController>();
    // An object's own size comes before its children's places.
    for (bool children : {false, true}) {
        for (LayoutController* controller : controllers) {
            if (controller->IsEnabled() && controller->PlacesChildren() == children) controller->ApplyLayout(axis);
        }
    }
    // Children come after their parent, because their controllers read the size it has just given
    // them.
    for (const Transform* child : transform.Children()) {
        if (child->GetObject().ActiveSelf()) Apply(*child, axis);
    }
}

}  // namespace

ENGINE_COMPONENT(LayoutElement);
ENGINE_COMPONENT(ContentSizeFitter);

LayoutSizes Layout::SizesOf(const UIRect& rect, int axis) {
    LayoutSizes sizes{0, 0, 0};
    // Each of the three sizes keeps its own priority, so a source can override one and leave the
    // rest. If an image asks for a preferred 80 at priority 0 and a `LayoutElement` for 50 at
    // priority 1, 50 counts, while the image's minimum stands if the element's is -1.
    int priorities[3] = {INT_MIN, INT_MIN, INT_MIN};
    for (Component* component : rect.GetObject().Components()) {
        auto* source = component->IsEnabled() ? dynamic_cast<LayoutSource*>(component) : nullptr;
        if (!source) continue;
        const LayoutSizes asked = source->GetLayoutSizes(axis);
        int* priority = priorities;
        for (float LayoutSizes::*member : {&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible}) {
            if (asked.*member >= 0 &&
                std::pair(source->LayoutPriority(), asked.*member) > std::pair(*priority, sizes.*member)) {
                *priority = source->LayoutPriority();
                sizes.*member = asked.*member;
            }
            ++priority;
        }
    }
    // Minimum and preferred can come from different sources, so a minimum of 100 may meet a
    // preferred 60; the result is then 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void Layout::MarkDirty(UIRect& rect) {
    UISystem* system = UISystem::Find();
    if (!system || !rect.GetObject().IsActiveInHierarchy()) return;
    UIRect* root = &rect;
    while (root->Parent() && PlacesChildren(*root->Parent())) root = root->Parent();
    // What a rebuild changes below its root, it goes on to lay out itself.
    if (!root->GetComponent<LayoutController>() ||
        (beingRebuilt && root->GetTransform().IsWithin(beingRebuilt->GetTransform())))
        return;
    // A root is queued once, however many rectangles below it are marked.
    std::vector<Handle<UIRect>>& dirty = system->dirtyLayouts_;
    if (std::find(dirty.rbegin(), dirty.rend(), root) == dirty.rend()) dirty.emplace_back(root);
}

void Layout::Rebuild(UIRect& root) {
    // A `shared_ptr` that holds null still runs its deleter, so the outer root is put back on
    // every way out, exceptions included. That lets rebuilds nest.
    const std::shared_ptr<void> leave(nullptr,
                                      [outer = std::exchange(beingRebuilt, &root)](void*) { beingRebuilt = outer; });
    // A group that leaves its children's sizes alone reads them before their own fitters have run: hence twice.
    for (int axis : {0, 0, 1, 1}) Apply(root.GetTransform(), axis);
}

void LayoutController::SetDirty() {
    if (UIRect* rect = UIRect::Of(GetTransform())) Layout::MarkDirty(*rect);
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout)("minWidth", minWidth)("minHeight", minHeight);
    fields("preferredWidth", preferredWidth)("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth)("flexibleHeight", flexibleHeight);
}

void LayoutElement::SetDirty() {
    if (UIRect* rect = UIRect::Of(GetTransform())) Layout::MarkDirty(*rect);
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
    return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                     : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    // The sources include any layout group on the same object, so the rectangle can wrap its
    // children. `Apply` runs this before that group places them.
    const LayoutSizes sizes = Layout::SizesOf(GetUIRect(), axis);
    GetUIRect().SetSize(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
