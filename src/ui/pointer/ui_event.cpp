/*
 * Calls the listeners of an event kind in the order they were added and can hand a click on to the
 * next object under the pointer. A click handed on may arrive at another UIEvent, which hands it
 * on in turn before the first call returns; the shared `reached` list keeps such a chain from
 * going back to an object it has already visited.
 */
#include "src/ui/pointer/ui_event.h"

#include "engine/ui/pointer/event_system.h"

namespace GameHost {
namespace {

// Callbacks that each add another would never let a walk end.
constexpr size_t kMaxAddedInOneWalk = 1000;

// The order must follow `Kind`, which indexes this table; the assertion below checks only the
// length.
constexpr const char* kKindNames[] = {"pointer-down", "pointer-move", "pointer-up", "click", "drag", "end-of-drag"};
static_assert(std::size(kKindNames) == UIEvent::kKindCount);

/// The objects that the click being passed on has reached.
std::vector<const engine::SceneObject*> reached;

/// An object may carry several of these components; the last of them passes the click on for all.
bool IsFollowedByAnotherThatPassesOn(const UIEvent& events) {
    // Searching from the back stops at `events` itself, so the range holds only the components
    // after it: for the first of three, the third and the second.
    const std::vector<UIEvent*> all = events.GetObject().GetComponents<UIEvent>();
    return std::any_of(all.rbegin(), std::find(all.rbegin(), all.rend(), &events),
                       [](const UIEvent* later) { return later->isPenetrate && later->IsActiveAndEnabled(); });
}

}  // namespace

ENGINE_COMPONENT(UIEvent);

void UIEvent::RemoveFrom(std::vector<Listener>& list, const Listener& callback) {
    if (auto found = std::find(list.begin(), list.end(), callback); found != list.end()) list.erase(found);
}

void UIEvent::Raise(Kind kind, engine::PointerEventData& eventData) {
    const std::vector<Listener>& list = lists_[kind];
    // The limit is fixed at the start while the size is read anew on each turn. With 3 listeners
    // at first, at most 1003 are called.
    const size_t limit = list.size() + kMaxAddedInOneWalk;
    for (size_t i = 0; i < std::min(list.size(), limit); ++i) list[i](eventData);
    if (list.size() > limit) {
        engine::LogWarning("UIEvent on \"{}\": {} listeners added {} more in one walk; the rest wait for the next one",
                           GetObject().Path(), kKindNames[kind], kMaxAddedInOneWalk);
    }
}

void UIEvent::OnPointerClick(engine::PointerEventData& eventData) {
    Raise(PointerClick, eventData);
    if (!isPenetrate || IsFollowedByAnotherThatPassesOn(*this)) return;

    const std::vector<engine::SceneObject*> hits = engine::EventSystem::Get().RaycastAll(eventData.position);
    const size_t before = reached.size();
    reached.push_back(&GetObject());
    // With A, B and C under the pointer, A hands the click to B, and B, if it also passes clicks
    // on, to C.
    auto next = std::find_if(hits.begin(), hits.end(), [&](const engine::SceneObject* hit) {
        return eventData.currentObject != hit && std::find(reached.begin(), reached.end(), hit) == reached.end();
    });
    if (next != hits.end()) engine::ExecuteEvent<engine::PointerClickHandler>(*next, eventData);
    // Nested calls share the list, so each cuts it back to the length it found, and the outermost
    // leaves it empty.
    reached.resize(before);
}

}  // namespace GameHost
