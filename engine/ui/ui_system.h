#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Graphic;

/// Keeps canvases, layouts and graphics' meshes up to date, and finds what lies under a screen point.
class UISystem : public Service<UISystem> {
public:
    UISystem();

    /// The frame's step: only what has changed is laid out and rebuilt. Call it to have the results earlier.
    void Rebuild();

    /// Replaces `hits` by the graphics that take pointers at that point, the topmost first. It allocates nothing once
    /// the list has room.
    void Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits);

    /// How many meshes graphics have built so far.
    int64_t MeshRebuilds() const { return meshRebuilds_; }

private:
    friend class Canvas;
    friend class Graphic;
    friend class Layout;

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    std::vector<Canvas*> canvases_;  ///< In the order they were enabled, which decides between equal sorting orders.
    std::vector<std::pair<Canvas*, size_t>> topmostFirst_;
    std::vector<Handle<UIRect>> dirtyLayouts_;
    std::vector<Handle<Graphic>> dirtyGraphics_;
    int64_t meshRebuilds_ = 0;
    Ref<Object> lifetime_ = New<Object>();
};

}  // namespace engine
