/*
 * Confines pointers to one target during a guide. ReverseMask measures its target every frame but
 * rebuilds its mesh only when the hole has moved; PassEvent keeps no target and asks the script at
 * each hit test. In both, a hit test that returns true keeps the pointer on the covering graphic,
 * and false lets it through.
 */
#include "src/ui/controls/guide_masks.h"

#include "engine/input/input.h"
#include "src/core/script_route.h"

namespace GameHost {

using engine::Vec2;

namespace {

// Compares the squared distance, so points less than 0.00001 apart count as equal.
bool Coincide(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

ENGINE_COMPONENT(ReverseMask);
ENGINE_COMPONENT(PassEvent);

void ReverseMask::Describe(engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("_target", _target);
}

void ReverseMask::SetTarget(engine::UIRect* target) {
    _target = target;
    RefreshView();
}

void ReverseMask::RefreshView() {
    const engine::Rect hole = _target ? _target->BoundsWithChildrenIn(GetTransform()) : engine::Rect();
    if (Coincide(hole.Min(), _targetMin) && Coincide(hole.Max(), _targetMax)) return;
    _targetMin = hole.Min();
    _targetMax = hole.Max();
    SetVerticesDirty();
}

void ReverseMask::PopulateMesh(engine::VertexList& mesh) {
    // Both corners at zero stand for no hole, which is also the state before a target is set.
    if (Coincide(_targetMin, Vec2(0)) && Coincide(_targetMax, Vec2(0))) return Graphic::PopulateMesh(mesh);
    for (const engine::Rect rect : {GetUIRect().GetRect(), engine::Rect::FromCorners(_targetMin, _targetMax)}) {
        // Corners run top left, top right, bottom right, bottom left: vertices 0 to 3 outside, 4
        // to 7 around the hole. The triangles form four strips, such as 4, 0, 1, 5 at the top, and
        // leave 4, 5, 6, 7 open.
        for (Vec2 corner : {Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y), rect.Min()}) {
            mesh.AddVertex(corner, GetColor(), Vec2(0));
        }
    }
    mesh.indices = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
}

bool ReverseMask::IsRaycastLocationValid(Vec2 screenPoint, const engine::Camera* camera) {
    return !_target || !_target->ContainsScreenPoint(screenPoint, camera);
}

bool PassEvent::IsRaycastLocationValid(Vec2 sp, const engine::Camera* eventCamera) {
    const std::optional<engine::Values> results = Util::CallMethod("PanelGuide", "GetTargetTrans");
    // A call without results, a value that is no object and an object that is no UIRect all end as
    // a null target, which blocks everywhere.
    const auto* object = results && !results->empty() ? results->front().If<engine::Ref<engine::Object>>() : nullptr;
    const auto* target = object ? engine::Cast<engine::UIRect>(object->Get()) : nullptr;
    return !target || !target->ContainsScreenPoint(sp, eventCamera);
}

void PassEvent::Update() {
    const std::vector<engine::Touch>& touches = engine::Input::Get().Touches();
    const bool touched = std::any_of(touches.begin(), touches.end(), [](const engine::Touch& touch) {
        return touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Canceled;
    });
    // Despite its name, the scripts expect it when a finger comes down.
    if (touched) Util::CallMethod("PanelGuide", "OnMouseButtonUp");
}

}  // namespace GameHost
