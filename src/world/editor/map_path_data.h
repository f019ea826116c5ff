#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace GameHost {

/// A place where one can walk.
class PointData {
public:
    static constexpr int kFree = 0, kTaskStart = 1, kTaskEnd = 2;

    int id = 0;
    float longitude = 0, latitude = 0;
    int nType = kFree;
    int nTaskid = 0;

    /// Its marker in the editor.
    engine::SceneObject* GetObj() const { return obj.Get(); }
    void SetObj(engine::SceneObject* marker) { obj = marker; }

    void Describe(engine::Fields& fields);

private:
    engine::Handle<engine::SceneObject> obj;
};

/// A way between two points.
class LinkData {
public:
    int id = 0;
    float len = 0;           ///< In units of the map's picture.
    int pos1 = 0, pos2 = 0;  ///< The points' ids.

    bool Touches(int pointId) const { return pos1 == pointId || pos2 == pointId; }

    /// Its line in the editor.
    engine::SceneObject* GetObj() const { return obj.Get(); }
    void SetObj(engine::SceneObject* lineObject) { obj = lineObject; }
    /// Stretches the line from one place to the other, and measures `len`.
    void SetLink(engine::Vec3 from, engine::Vec3 to);

    void Describe(engine::Fields& fields);

private:
    engine::Handle<engine::SceneObject> obj;
};

/// The content of a map's path file. Its lists keep their elements in place, so that the editor can point at them.
struct MapPathData {
    int mapId = 0;
    std::list<PointData> listPoint;
    std::list<LinkData> listLink;

    /// Throws `Error` for what is no path file.
    static MapPathData FromJson(std::string_view bytes);
    /// Floats keep 7 significant digits. Throws `Error` for one that is not finite, which could not be read back.
    std::string ToJson() const;

    void Describe(engine::Fields& fields);
};

}  // namespace GameHost
