#pragma once

#include <array>
#include <vector>

#include "engine/ui/pointer/pointer_events.h"

namespace GameHost {

/// Lists of callbacks for six kinds of pointer event; it can also pass a click on to the element below.
class UIEvent final : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerMoveHandler,
                      public engine::PointerUpHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    using Listener = engine::Callback<void(engine::PointerEventData&)>;
    enum Kind { PointerDown, PointerMove, PointerUp, PointerClick, Drag, EndDrag, kKindCount };

    bool isPenetrate = false;

    void Describe(engine::Fields& fields) override { fields("isPenetrate", isPenetrate); }

    /// One that is added while its kind is being raised is called in the same walk.
    template <Kind kind>
    void Add(Listener callback) {
        lists_[kind].push_back(std::move(callback));
    }
    /// The first that is equal.
    template <Kind kind>
    void Remove(const Listener& callback) {
        RemoveFrom(lists_[kind], callback);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override { Raise(PointerDown, eventData); }
    void OnPointerMove(engine::PointerEventData& eventData) override { Raise(PointerMove, eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { Raise(PointerUp, eventData); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override { Raise(Drag, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Raise(EndDrag, eventData); }

private:
    static void RemoveFrom(std::vector<Listener>& list, const Listener& callback);
    void Raise(Kind kind, engine::PointerEventData& eventData);

    std::array<std::vector<Listener>, kKindCount> lists_;
};

}  // namespace GameHost
