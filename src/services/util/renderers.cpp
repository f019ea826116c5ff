#include "src/services/util/renderers.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

namespace GameHost {

using namespace engine;

namespace {

/// As `tostring` of a vector writes an axis, through the VM's own `%.2f`: a tie goes away from zero (0.125 is 0.13).
std::string TwoDecimals(float axis) {
    // A float times 100 is exact in a double, so only `round` rounds; the quotient then prints as intended.
    return fmt::format("{:.2f}", std::round(double(axis) * 100) / 100);
}

struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(Vec3 v) const {
        return fmt::format("({}, {}, {})", TwoDecimals(v.x), TwoDecimals(v.y), TwoDecimals(v.z));
    }
    std::string operator()(Vec2 v) const { return (*this)(Vec3(v, 0)); }
};

Vec3 ParsePoint(const std::string& text) {
    const auto parts = Split(ReplaceAll(ReplaceAll(text, "(", ""), ")", ""), ",");
    Vec3 point(0);
    for (int axis = 0; axis < 3 && size_t(axis) < parts.size(); ++axis) {
        const auto number = ParseNumber<float>(parts[size_t(axis)]);
        if (!number) throw Error("\"{}\" is not a point", text);
        point[axis] = *number;
    }
    return point;
}

}  // namespace

Material& Util::SharedMaterialAt(const Renderer& r, int index) {
    if (index < 0 || size_t(index) >= r.sharedMaterials.size() || !r.sharedMaterials[size_t(index)]) {
        throw Error("\"{}\" has no material at index {}", r.Name(), index);
    }
    return *r.sharedMaterials[size_t(index)];
}

void Util::SetLineRenererPosition(const Transform& trans, const std::vector<LinePoint>& v3) {
    const auto line = trans.Require<LineRenderer>();
    std::vector<Vec3> points;
    for (auto at = v3.rbegin(); at != v3.rend(); ++at) points.push_back(ParsePoint(std::visit(TextForm(), *at)));
    line->SetPositionCount(int(points.size()));
    line->positions = std::move(points);
}

void Util::SetLineRenererPosition_0(const Transform& trans, float x, float y, float z) {
    trans.Require<LineRenderer>()->SetPosition(0, {x, y, z});
}

}  // namespace GameHost
