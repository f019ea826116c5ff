#pragma once

#include "engine/ui/pointer/pointer_events.h"

namespace GameHost {

/// Turns `Root` about z while the pointer is held on its object and moved up or down.
class Dial : public engine::Component,
             public engine::PointerDownHandler,
             public engine::PointerUpHandler,
             public engine::PointerExitHandler {
public:
    int Cnt = 4;
    engine::Handle<engine::SceneObject> temp;
    engine::Handle<engine::Transform> Root;
    float Radius = 500;
    float MoveDelta = 0.3f;  ///< Degrees to a pixel.

    /// Lays `Cnt` numbered copies of `temp` out in a circle, anticlockwise from the top.
    void Test() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override { m_PointerIsDown = false; }
    void OnPointerExit(engine::PointerEventData& eventData) override { OnPointerUp(eventData); }
    void Describe(engine::Fields& fields) override;

protected:
    Dial() = default;

    /// The degrees that the held pointer has moved since the last call.
    float TakeTurn();

private:
    bool m_PointerIsDown = false;
    engine::Vec2 m_LastMousePosition{0};
};

/// Stays where it is turned to, and keeps the first `Cnt` children upright.
class UIHalfCircle final : public Dial {
public:
    engine::Vec3 StartEuler{0};

    void FixedPosition() const;
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Vec3 m_OriginalEuler{0};
};

/// Settles back where it was pressed, or half a turn from there if it was turned by more than 30 degrees. It takes no
/// presses meanwhile.
class UIRouletteWheel final : public Dial {
public:
    float ReturnTime = 3;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Describe(engine::Fields& fields) override;

private:
    void FixedUpdate() override;

    engine::Vec3 m_StartEuler{0}, m_TargetEuler{0};
    float m_AnimationTime = 1;
    bool m_IsDirty = false;  ///< It is settling.
};

}  // namespace GameHost
