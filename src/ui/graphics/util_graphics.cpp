/*
 * Helpers that switch visual effects on scene objects, draw a radar chart and toggle the log
 * viewer. Most of them add the component they need; SetState_UIShiny instead requires it to be
 * there.
 */
#include "src/ui/graphics/util_graphics.h"

#include "engine/ui/graphics/effects.h"
#include "engine/ui/log_viewer.h"
#include "src/ui/graphics/material_effects.h"
#include "src/ui/graphics/ui_polygons.h"

namespace GameHost::Util {

void SetImageIsGray(engine::Image& img, bool state) { img.GetObject().GetOrAddComponent<UIGray>().SetGray(state); }

void SetIamgeUIEffctIsCustom(engine::Transform* trans, bool state) {
    if (!trans) return;
    auto& effect = trans->GetObject().GetOrAddComponent<engine::ToneEffect>();
    effect.customEffect = false;
    effect.toneMode = engine::ToneMode::Grayscale;
    // Switching off keeps the component and sets its level to 0.
    effect.toneLevel = state ? 1 : 0;
    effect.SetGraphicDirty();
}

void SetState_UIShiny(engine::SceneObject* obj, bool state) {
    if (obj) obj->Require<engine::ShineEffect>().SetEnabled(state);
}

void GetRadarPo(engine::SceneObject& obj, float v1, float v2, float v3, float v4, float v5, float v6) {
    auto& polygon = obj.GetOrAddComponent<UIPolygons>();
    polygon.DrawPolygon({v1, v2, v3, v4, v5, v6});
    // Corners are 60 degrees apart and PopulateMesh negates the direction, so v5, at 30 + 4 * 60 =
    // 270 degrees, points up and v2, at 90, points down.
    polygon.rotation = 30;
}

void SetReporter(bool bShow) { engine::LogViewer::canOpen = bShow; }

}  // namespace GameHost::Util
