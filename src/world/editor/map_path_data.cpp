/*
 * Turns a map's path into JSON text and back, and lays a link's line between two places. Reading
 * goes through the Describe methods, while ToJson writes the text by hand, so a member's name has
 * to be the same in both.
 */
#include "src/world/editor/map_path_data.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"
#include "engine/ui/ui_rect.h"

namespace GameHost {
namespace {

// The tools that read these files expect this form, which a JSON library would not keep to.
std::string FloatText(float number) {
    if (!std::isfinite(number)) throw engine::Error("a path file cannot hold {}", number);
    const std::string text = fmt::format("{:.7G}", number);
    // Keeps a whole number recognisable as a float: 104 is written as 104.0, while 1E-07 already
    // has its mark and stays.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// Other tools and later versions may add members, which this reader passes over as a JSON object mapper would.
void PointData::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("id", id)("longitude", longitude)("latitude", latitude)("nType", nType)("nTaskid", nTaskid);
}

void LinkData::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("id", id)("len", len)("pos1", pos1)("pos2", pos2);
}

void LinkData::SetLink(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec2 way = to - from;
    len = glm::distance(from, to);
    auto& line = obj->Require<engine::UIRect>();
    // The line's length runs along its y axis; its width is kept.
    line.SetSizeDelta({line.SizeDelta().x, glm::length(way)});
    line.GetTransform().SetLocalPosition(from);
    // The angle is counted from the y axis, anticlockwise, hence the swapped arguments and the
    // minus. From (0, 0) to (3, 4) the length is 5 and the angle about -36.9 degrees.
    line.GetTransform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
}

void MapPathData::Describe(engine::Fields& fields) {
    fields.IgnoreUnknown();
    fields("mapId", mapId)("listPoint", listPoint)("listLink", listLink);
}

MapPathData MapPathData::FromJson(std::string_view bytes) {
    return engine::ParseJson(engine::DecodeText(bytes)).As<MapPathData>();
}

std::string MapPathData::ToJson() const {
    std::vector<std::string> points, links;
    for (const PointData& point : listPoint) {
        // Doubled braces stand for single ones in the output.
        points.push_back(fmt::format(R"({{"id":{},"longitude":{},"latitude":{},"nType":{},"nTaskid":{}}})", point.id,
                                     FloatText(point.longitude), FloatText(point.latitude), point.nType,
                                     point.nTaskid));
    }
    for (const LinkData& link : listLink) {
        links.push_back(fmt::format(R"({{"id":{},"len":{},"pos1":{},"pos2":{}}})", link.id, FloatText(link.len),
                                    link.pos1, link.pos2));
    }
    return fmt::format(R"({{"mapId":{},"listPoint":[{}],"listLink":[{}]}})", mapId, fmt::join(points, ","),
                       fmt::join(links, ","));
}

}  // namespace GameHost
