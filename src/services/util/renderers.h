#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/render/renderer.h"

namespace GameHost::Util {

/// What the `SetMaterial_` functions change, for all who use it. Throws `Error` when there is none at `index`.
engine::Material& SharedMaterialAt(const engine::Renderer& r, int index);

/// A vector, which is rounded to two decimals, or a text such as "(1, 2.5, 3)", whose missing parts are 0.
using LinePoint = std::variant<std::string, double, engine::Vec3, engine::Vec2>;

/// In reverse: the last element becomes point 0. A bad element leaves the line as it was.
void SetLineRenererPosition(const engine::Transform& trans, const std::vector<LinePoint>& v3);
void SetLineRenererPosition_0(const engine::Transform& trans, float x, float y, float z);

}  // namespace GameHost::Util
