/*
 * Runs the screen of the map editor: it reads the maps and tasks, fills the two dropdowns and
 * turns taps and drags into menus, new places and links. A chosen map goes through ShowChosenMap
 * and ChangeMap to FitPicture, which fixes the coordinates of the picture's centre, and only then
 * to LoadPathData, which places markers by them. Pointer handlers share down_temp, the last
 * pointer position. While editor_pointLink_Obj is set the editor is in link mode, and a tap on
 * another marker completes the link instead of selecting.
 */
#include "src/world/editor/map_editor.h"

#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/dropdown.h"
#include "src/resources/resource_manager.h"
#include "src/ui/controls/button_ex.h"
#include "src/ui/pointer/point_event.h"
#include "src/world/geodesy/gps_util.h"

namespace GameHost {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

/// The picture is shown at so many times its size.
constexpr float kZoom = 3;

/// Gives an empty table for a workbook that is not there.
template <class Table>
Table LoadWorkbook(const char* name, Table (*read)(const Sheet&)) {
    const std::string path = fmt::format("../Excel/{}.xlsx", name);
    if (!engine::FileExists(path)) {
        engine::LogInfo("LoadMapExcel {} 没有找到", name);
        return {};
    }
    try {
        const Sheet sheet = ReadFirstSheet(engine::ReadFile(path));
        engine::LogInfo("{}", sheet.name);
        engine::LogInfo("LoadMapExcel {} 加载成功", name);
        return read(sheet);
    } catch (const engine::Error& error) {
        // The reader's message names a row at most, so the path is put in front of it.
        throw engine::Error("{}: {}", path, error.what());
    }
}

Button_Ex& ButtonIn(const SceneObject& menu, std::string_view name) {
    const SceneObject* button = menu.Walk(true, [&](const SceneObject& object) { return object.name == name; });
    if (!button) throw engine::Error("{} has no button {}", menu.Path(), name);
    return button->Require<Button_Ex>();
}

}  // namespace

ENGINE_COMPONENT(MapEditor);

void MapEditor::Describe(engine::Fields& fields) {
    fields("img_Map", img_Map)("img_Click", img_Click)("img_pointClick", img_pointClick);
    fields("img_Point", img_Point)("line", line);
    fields("editor_map", editor_map)("editor_pointNormal", editor_pointNormal)("editor_pointLink", editor_pointLink);
    fields("dropdown_City", dropdown_City)("dropdown_Map", dropdown_Map);
    fields("btn_Map", btn_Map)("btn_Save", btn_Save)("cameraUI", cameraUI);
}

void MapEditor::Start() {
    ResourceManager::Instance->Initialize();
    ResourceManager::Instance->InitSpriteAtlas();
    // Both tables share one guard, so a failure in either empties the list of maps.
    const bool loaded = engine::Guarded("the map editor", [this] {
        LoadMapExcel();
        LoadTaskExcel();
    });
    // Without its tasks a map would lose their points and links when it is saved.
    if (!loaded) dic_Map.clear();
    // Runs after a failed load too: the dropdowns are then empty, and ShowChosenMap finds no map
    // to open.
    InitUI();
}

void MapEditor::LoadMapExcel() { dic_Map = LoadWorkbook("Config_Map", &ReadMaps); }

void MapEditor::LoadTaskExcel() { dic_Task = LoadWorkbook("Config_Task", &ReadTasks); }

void MapEditor::InitUI() {
    const auto pointer = img_Map->Require<PointEvent>();
    pointer->SetOnPointerDown_Action({this, std::bind_front(&MapEditor::ShowMapEditor, this)});
    pointer->SetOnPointerMove_Action({this, std::bind_front(&MapEditor::MoveMapEditor, this)}, kLeastMove);
    ConnectMenus();
    // This is only the pattern for the markers. Copies are switched on one by one when they are
    // made.
    img_Point->GetObject().SetActive(false);

    std::vector<std::string> cities;
    // Options are added in the order of dic_Map, because the chosen index is used directly as an
    // index into it.
    for (const CityMaps& entry : dic_Map) cities.push_back(entry.city);
    dropdown_City->SetOptions(cities);
    dropdown_City->onValueChanged.Add(this, [this](int index) { onCityChange(index); });
    // Fills the map list for the first city, without waiting for a change of the dropdown.
    onCityChange(0);
    hideAllUI();
}

void MapEditor::ConnectMenus() {
    // A button hides all menus before its action, not after, so that an action can open the next
    // menu, as btn_pn_Link does. For the close buttons the hiding is all there is to do.
    const auto connect = [this](Button_Ex& button, std::function<void()> action) {
        button.m_ClickFunc = {this, [this, action](SceneObject*) {
                                  hideAllUI();
                                  action();
                              }};
    };
    connect(ButtonIn(*editor_map, "btn_m_AddPoint"), [this] { AddPoint_UI(); });
    connect(ButtonIn(*editor_map, "btn_m_Close"), [] {});
    connect(ButtonIn(*editor_pointNormal, "btn_pn_Delete"), [this] { DelPoint_UI(true); });
    connect(ButtonIn(*editor_pointNormal, "btn_pn_Link"), [this] {
        // Starts link mode from the selected marker. The next tap on a different marker ends it in
        // onPointDown, and btn_p_l_Cancel ends it without a link.
        editor_pointLink_Obj = select_pointObj;
        editor_pointLink->SetActive(true);
    });
    connect(ButtonIn(*editor_pointNormal, "btn_pn_LinkCancel"), [this] { DelPoint_UI(false); });
    connect(ButtonIn(*editor_pointNormal, "btn_pn_Close"), [] {});
    connect(ButtonIn(*editor_pointLink, "btn_p_l_Cancel"), [this] { editor_pointLink_Obj = nullptr; });
    connect(*btn_Map, [this] { ShowChosenMap(); });
    connect(*btn_Save, [this] { SavePathData(); });
}

void MapEditor::onCityChange(int index) {
    std::vector<std::string> names;
    // A negative index turns into a huge size_t and fails this test as well, which leaves the map
    // list empty.
    if (size_t(index) < dic_Map.size()) {
        for (const MapData& map : dic_Map[size_t(index)].maps) names.push_back(map.name);
    }
    dropdown_Map->SetOptions(names);
}

void MapEditor::hideAllUI() {
    for (const auto& image : {line, img_Click, img_pointClick}) image->GetObject().SetActive(false);
    for (const auto& menu : {editor_map, editor_pointNormal, editor_pointLink}) menu->SetActive(false);
}

void MapEditor::ShowChosenMap() {
    // The map index counts within the chosen city, since onCityChange lists only that city's maps.
    const auto city = size_t(dropdown_City->GetValue()), map = size_t(dropdown_Map->GetValue());
    if (city < dic_Map.size() && map < dic_Map[city].maps.size()) ChangeMap(dic_Map[city].maps[map]);
}

void MapEditor::ChangeMap(const MapData& map) {
    engine::LogInfo("ChangeMap");
    // The map is captured by value, because the callback may run after this call has returned. The
    // flag is ignored: the path is loaded even when the picture is not there.
    const auto loaded = [this, map](bool) {
        FitPicture(map);
        LoadPathData(map.id);
    };
    ResourceManager::Instance->LoadSpriteImage_Async(img_Map, fmt::format("Map/map_{}", map.id), {this, loaded}, false);
}

void MapEditor::FitPicture(const MapData& map) {
    engine::UIRect& rect = img_Map->GetUIRect();
    // Without a picture there is no native size to go back to, and each try would enlarge the last.
    if (img_Map->GetSprite()) {
        img_Map->SetNativeSize();
        // The _MapScale constants hold for the enlarged picture. A change of kZoom alone would
        // move the points away from what the picture shows.
        rect.SetSizeDelta(rect.SizeDelta() * kZoom);
    }
    const Vec2 half = rect.SizeDelta() / 2.f;
    const auto [latitude, longitude] = GPSUtil::BD09ToWGS84(map.start_w, map.start_j);
    // The table gives the corner with the least longitude and greatest latitude, so the centre
    // lies half a width further in longitude and half a height lower in latitude. A native width
    // of 1000 becomes 3000, and half of it, 1500 / 333598.9, adds about 0.0045 degrees.
    _MapStart_J = float(longitude) + half.x / _MapScale_J;
    _MapStart_W = float(latitude) - half.y / _MapScale_W;
}

Vec3 MapEditor::JW_2_Pos(float longitude, float latitude) const {
    // A point 0.001 degrees of longitude beyond the centre lands about 333.6 units to its right.
    // Pos_2_JW is the inverse, and the two must change together.
    return {(longitude - _MapStart_J) * _MapScale_J, (latitude - _MapStart_W) * _MapScale_W, 0};
}

Vec3 MapEditor::Pos_2_JW(Vec3 position) const {
    return {_MapStart_J + position.x / _MapScale_J, _MapStart_W + position.y / _MapScale_W, 0};
}

// Stores the new position while it hands out the difference, so successive moves add up without
// counting twice. After a press at (100, 100), a move to (103, 98) gives (3, -2), and the next one
// is measured from (103, 98).
Vec3 MapEditor::TakeMovement(float x, float y) { return {Vec2(x, y) - std::exchange(down_temp, Vec2(x, y)), 0}; }

void MapEditor::ShowMapEditor(SceneObject*, float x, float y) {
    down_temp = {x, y};
    hideAllUI();
    img_Click->GetObject().SetActive(true);
    const auto spot = img_Map->GetUIRect().ScreenToLocal({x, y}, img_Map->ViewCamera());
    // AddPoint_UI later reads the new point's place from this mark. A tap that cannot be converted
    // puts it at the centre.
    img_Click->GetTransform().SetLocalPosition({spot.value_or(Vec2(0)), 0});
    editor_map->SetActive(true);
}

void MapEditor::MoveMapEditor(SceneObject*, float x, float y) {
    engine::Transform& picture = img_Map->GetTransform();
    picture.SetLocalPosition(picture.LocalPosition() + TakeMovement(x, y));
}

void MapEditor::onPointDown(SceneObject* obj, float x, float y) {
    // In link mode too, or a tap that slips would throw the point as far as the tap before it.
    down_temp = {x, y};
    // In link mode a second tap on the starting marker is ignored and the mode goes on, so a point
    // is not linked to itself.
    if (!PointOf(obj) || editor_pointLink_Obj == obj) return;
    hideAllUI();
    // The exchange leaves link mode before the link is made, so that it is over whatever SetLink
    // finds.
    if (editor_pointLink_Obj) return SetLink(std::exchange(editor_pointLink_Obj, nullptr).Get(), obj);

    select_pointObj = obj;
    img_pointClick->GetObject().SetActive(true);
    img_pointClick->GetTransform().SetPosition(obj->GetTransform().Position());
    editor_pointNormal->SetActive(true);
}

void MapEditor::onPointMove(SceneObject* obj, float x, float y) {
    const PointData* point = PointOf(obj);
    // Points of tasks stay put, because MatchTasks sets their places from the workbook on each
    // load.
    if (!point || point->nType != PointData::kFree) return;
    engine::Transform& marker = obj->GetTransform();
    // Only the marker moves here, by a third of the pointer's way: 9 pixels give 3 units. The
    // point's coordinates and its links follow in onPointUp.
    marker.SetLocalPosition(marker.LocalPosition() + TakeMovement(x, y) / 3.f);
    img_pointClick->GetTransform().SetPosition(marker.Position());
}

void MapEditor::onPointUp(SceneObject* obj, float, float) {
    PointData* point = PointOf(obj);
    if (!point || point->nType != PointData::kFree) return;
    const Vec3 place = Pos_2_JW(obj->GetTransform().LocalPosition());
    point->longitude = place.x;
    point->latitude = place.y;
    UpdatePointObj(*point);
    // Finding the point above proves that a path is open, since ClosePath empties dic_Point
    // together with curMapData. Redrawing a link also measures its length again.
    for (LinkData& link : curMapData->listLink) {
        if (link.Touches(point->id)) UpdateLink(link);
    }
}

}  // namespace GameHost
