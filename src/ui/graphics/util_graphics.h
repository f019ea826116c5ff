#pragma once

#include "engine/ui/graphics/image.h"

namespace GameHost::Util {

void SetImageIsGray(engine::Image& img, bool state);
/// Greys the graphic with a tone effect, or takes that off. Nothing happens for null.
void SetIamgeUIEffctIsCustom(engine::Transform* trans, bool state);
/// Nothing happens for null; an object without a shine effect is an `Error`.
void SetState_UIShiny(engine::SceneObject* obj, bool state);
/// Draws a radar chart of six values from 0 to 1, with a corner at the top.
void GetRadarPo(engine::SceneObject& obj, float v1, float v2, float v3, float v4, float v5, float v6);

/// Whether the log viewer's gesture works.
void SetReporter(bool bShow);

}  // namespace GameHost::Util
