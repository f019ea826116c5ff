#pragma once

#include <map>
#include <vector>

#include "engine/base/service.h"
#include "engine/ui/pointer/pointer_events.h"

namespace engine {

class Graphic;

/// Turns touches and the mouse into pointer events for the UI.
class EventSystem : public Service<EventSystem> {
public:
    /// So many pixels from the press, a move becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// The frame's step, after input.
    void Update();

    /// The objects that take pointers at that point, the topmost first.
    std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);
    /// Allocates nothing.
    bool IsOverUI(Vec2 screenPoint) { return Topmost(screenPoint); }
    /// At the mouse, which is also the first finger.
    bool IsPointerOverUI();

    SceneObject* Selected() const { return selected_.Get(); }
    void Select(SceneObject* object);

private:
    struct Pointer {
        Ref<PointerEventData> data;
        std::vector<Handle<SceneObject>> hovered;  ///< The object it is over, and those above that.
        bool mayClick = false;
        Handle<SceneObject> lastPressed;
        double lastPressTime = 0;
    };

    Graphic* Topmost(Vec2 screenPoint);
    /// Returns what it is over.
    Graphic* Follow(Pointer& pointer, Vec2 position, bool isNew);
    void Hover(Pointer& pointer, SceneObject* object);
    void Press(Pointer& pointer, const Graphic* hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool canceled);

    std::map<int, Pointer> pointers_;
    std::vector<Graphic*> hits_;
    Handle<SceneObject> selected_;
    int selecting_ = 0;
};

}  // namespace engine
