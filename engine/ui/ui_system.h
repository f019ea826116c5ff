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
    /// How many times `Raycast` has tested every graphic, rather than reusing the last answer.
    int64_t FullRaycasts() const { return fullRaycasts_; }

    /// Something may lie elsewhere: a graphic has moved, changed its rectangle, come or gone.
    static void NoteChange() { ++changes_; }

private:
    friend class Canvas;
    friend class Graphic;
    friend class Layout;

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// A canvas as the last full raycast saw it.
    struct Seen {
        Canvas* canvas;
        bool skipped;
        const Camera* camera;
        Ray ray;
        size_t first, end;  ///< Of `covering_`.

        bool operator==(const Seen& other) const {
            return canvas == other.canvas && skipped == other.skipped && camera == other.camera &&
                   ray.origin == other.ray.origin && ray.direction == other.ray.direction;
        }
    };

    /// Which canvases to test, topmost first, and how.
    void Survey(Vec2 screenPoint, std::vector<Seen>& seen);

    static inline uint64_t changes_ = 0;

    std::vector<Canvas*> canvases_;  ///< In the order they were enabled, which decides between equal sorting orders.
    std::vector<std::pair<Canvas*, size_t>> topmostFirst_;
    // What lay under the point of the last full raycast: only the flags of these are asked again while nothing has
    // moved. The flags are fields that may change unseen, and are cheap to read.
    uint64_t surveyedAt_ = ~uint64_t(0);
    std::vector<Seen> seen_, seenNow_;
    std::vector<size_t> covering_;  ///< Indices of elements of the canvases, each canvas's topmost first.
    int64_t fullRaycasts_ = 0;
    std::vector<Handle<UIRect>> dirtyLayouts_;
    std::vector<Handle<Graphic>> dirtyGraphics_;
    int64_t meshRebuilds_ = 0;
    Ref<Object> lifetime_ = New<Object>();
};

}  // namespace engine
