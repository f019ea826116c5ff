#pragma once

#include "engine/ui/graphics/graphic.h"

namespace GameHost {

/// Covers its rectangle except for a hole around a target, which it follows, and lets pointers through only inside the
/// target's own rectangle. Without a target it covers and blocks everything.
class ReverseMask final : public engine::Graphic, public engine::HitFilter {
public:
    void SetTarget(engine::UIRect* target);

    bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* camera) override;
    void Describe(engine::Fields& fields) override;

private:
    void Update() override { RefreshView(); }
    void PopulateMesh(engine::VertexList& mesh) override;
    void RefreshView();

    engine::Handle<engine::UIRect> _target;
    engine::Vec2 _targetMin{0}, _targetMax{0};
};

/// Lets pointers through its object's graphic only inside the rectangle that the script module "PanelGuide" names.
class PassEvent final : public engine::Component, public engine::HitFilter {
public:
    bool IsRaycastLocationValid(engine::Vec2 sp, const engine::Camera* eventCamera) override;

private:
    void Update() override;
};

}  // namespace GameHost
