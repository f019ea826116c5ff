#pragma once

#include <map>
#include <optional>
#include <vector>

#include "src/world/editor/map_path_data.h"
#include "src/world/editor/map_tables.h"

namespace engine {
class Camera;
class Dropdown;
class Image;
}  // namespace engine

namespace GameHost {

class Button_Ex;

/// The designers' tool for laying walkable points and links over a map's picture; `tools/map-editor` starts its scene.
/// Its files are in ../Excel, from the working directory.
///
/// Positions are in the picture's own units, from its centre. Pointer handlers are given screen pixels.
class MapEditor final : public engine::Component {
public:
    engine::Handle<engine::Image> img_Map;
    engine::Handle<engine::Image> img_Click, img_pointClick;  ///< Mark the tapped spot and the selected point.
    engine::Handle<engine::Image> img_Point, line;            ///< Copied for each point and link.
    engine::Handle<engine::SceneObject> editor_map, editor_pointNormal, editor_pointLink;  ///< The menus.
    engine::Handle<engine::Dropdown> dropdown_City, dropdown_Map;
    engine::Handle<Button_Ex> btn_Map, btn_Save;
    engine::Handle<engine::Camera> cameraUI;  ///< Not used; scenes may still set it.

    void Describe(engine::Fields& fields) override;

    // The screen: map_editor.cpp.

    /// These log a missing workbook, and throw `Error` for a bad one.
    void LoadMapExcel();
    void LoadTaskExcel();
    void InitUI();
    void onCityChange(int index);
    void hideAllUI();
    /// Drops the edits that have not been saved.
    void ChangeMap(const MapData& map);
    void ShowMapEditor(engine::SceneObject* obj, float x, float y);
    void MoveMapEditor(engine::SceneObject* obj, float x, float y);
    void onPointDown(engine::SceneObject* obj, float x, float y);
    void onPointMove(engine::SceneObject* obj, float x, float y);
    void onPointUp(engine::SceneObject* obj, float x, float y);

    engine::Vec3 JW_2_Pos(float longitude, float latitude) const;
    engine::Vec3 Pos_2_JW(engine::Vec3 position) const;

    // The path: map_editor_path.cpp.

    /// Throws `Error` for a bad file. Then no path is loaded, so that saving cannot overwrite it.
    void LoadPathData(int mapID);
    void SavePathData() const;
    void UpdatePointObj(PointData& point);
    void UpdateLink(LinkData& link);
    void AddPoint_UI();
    /// Deletes the selected point's links, and with `remove` the point too.
    void DelPoint_UI(bool remove);
    /// Links two markers' points, or unlinks them if they are linked.
    void SetLink(engine::SceneObject* src, engine::SceneObject* dest);
    PointData* GetPointData(int id);

private:
    /// In screen pixels.
    static constexpr float kLeastMove = 0.1f;
    // Units of the picture to a degree.
    static constexpr float _MapScale_J = 333598.9f, _MapScale_W = 381863.6f;

    void Start() override;
    void ConnectMenus();
    void ShowChosenMap();
    void FitPicture(const MapData& map);
    /// How far the pointer has moved since this was last asked, or it went down.
    engine::Vec3 TakeMovement(float x, float y);

    void ClosePath();
    void MatchTasks(MapPathData& path, const std::vector<TaskData>& tasks);
    void RemoveLinks(const std::function<bool(const LinkData&)>& matches);
    /// Logs what is no marker, and gives null.
    PointData* PointOf(const engine::SceneObject* marker) const;

    std::vector<CityMaps> dic_Map;
    std::map<int, std::vector<TaskData>> dic_Task;
    std::optional<MapPathData> curMapData;
    std::map<const engine::SceneObject*, PointData*> dic_Point;
    int64_t m_nPointID = 0, m_nLinkID = 0;

    engine::Handle<engine::SceneObject> select_pointObj;
    engine::Handle<engine::SceneObject> editor_pointLink_Obj;   ///< The start of the link to come, in link mode.
    float _MapStart_J = 103.995987f, _MapStart_W = 30.638706f;  ///< What the picture's centre shows.
    engine::Vec2 down_temp{0};
};

}  // namespace GameHost
