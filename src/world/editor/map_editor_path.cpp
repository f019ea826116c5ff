/*
 * Holds the open map's path and keeps its points and links in step with their markers and lines in
 * the scene. LoadPathData closes the old path, reads the file, fits its points to the tasks and
 * then builds the scene objects, points before links. Edits from the menus change curMapData and
 * the scene together, and only SavePathData writes them out. dic_Point leads from a marker to its
 * point by address, so a point must be in the path's list before it gets a marker.
 */
#include <algorithm>
#include <climits>

#include "engine/base/files.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/label.h"
#include "src/resources/resource_manager.h"
#include "src/ui/pointer/point_event.h"
#include "src/world/editor/map_editor.h"

namespace GameHost {
namespace {

using engine::SceneObject;

constexpr const char* kPathFolder = "../Excel/Map";

std::string PathFile(int mapId) { return fmt::format("{}/Map_{}.txt", kPathFolder, mapId); }

MapPathData ReadPath(int mapId) {
    const std::string file = PathFile(mapId);
    try {
        // A map without a file starts with an empty path, and its first save creates the file.
        MapPathData path = engine::FileExists(file) ? MapPathData::FromJson(engine::ReadFile(file)) : MapPathData();
        // A file that was copied from another map's must not be saved over that one.
        path.mapId = mapId;
        return path;
    } catch (const engine::Error& error) {
        throw engine::Error("{}: {}", file, error.what());
    }
}

int NextId(int64_t& counter) {
    // The counter is wider than an id, so that LoadPathData can go one past INT_MAX without
    // overflow and the refusal happens here. With 7 as the highest id read, the counter is 8 and
    // the next id is 9.
    if (counter >= INT_MAX) throw engine::Error("the path has no ids left");
    return int(++counter);
}

SceneObject& ShownCopy(const engine::Component& original) {
    // The copy shares the original's parent, so that local positions mean the same for all markers
    // and lines. The originals are kept hidden, hence the switching on.
    SceneObject& copy = SceneObject::Instantiate(original.GetObject(), original.GetTransform().Parent());
    copy.SetActive(true);
    return copy;
}

void Dress(SceneObject& marker, const PointData& point) {
    // A handle, because the marker may be destroyed before its picture has loaded. The callback
    // tests it first.
    const engine::Handle<engine::Image> image = &marker.Require<engine::Image>();
    const bool isFree = point.nType == PointData::kFree;
    const auto loaded = [image, isFree](bool) {
        // Task markers take the size of their picture, while free ones keep the size of the
        // pattern.
        if (image && !isFree) image->SetNativeSize();
    };
    ResourceManager::Instance->LoadSpriteImage_Async(image, isFree ? "zjm/zjm_foot" : "zjm/zjm_taskstart2", loaded,
                                                     false);

    const engine::Transform* label = marker.GetTransform().Find("txt_task");
    if (!label) throw engine::Error("{} has no child txt_task", marker.Path());
    // The start of task 12 is labelled "12 S" and its end "12 E".
    const char kind = point.nType == PointData::kTaskStart ? 'S' : 'E';
    label->Require<engine::Label>()->SetText(isFree ? "" : fmt::format("{} {}", point.nTaskid, kind));
}

}  // namespace

void MapEditor::ClosePath() {
    m_nPointID = m_nLinkID = 0;
    editor_pointLink_Obj = select_pointObj = nullptr;
    // Goes before the points do, as it holds their addresses.
    dic_Point.clear();
    if (!curMapData) return;
    for (const PointData& point : curMapData->listPoint) {
        if (point.GetObj()) point.GetObj()->Destroy();
    }
    // RemoveLinks works on curMapData, so the path may be dropped only after it.
    RemoveLinks([](const LinkData&) { return true; });
    curMapData.reset();
}

void MapEditor::LoadPathData(int mapID) {
    ClosePath();
    MapPathData path = ReadPath(mapID);
    // The counter has to pass the ids in the file before MatchTasks runs, since that gives ids to
    // new points.
    for (const PointData& point : path.listPoint) m_nPointID = std::max(m_nPointID, int64_t(point.id) + 1);
    MatchTasks(path, dic_Task[mapID]);

    curMapData = std::move(path);
    // From here the points have their final addresses, which dic_Point records.
    for (PointData& point : curMapData->listPoint) UpdatePointObj(point);
    // MatchTasks may have dropped points that links still name. Such links go before lines are
    // made for the rest.
    RemoveLinks([this](const LinkData& link) { return !GetPointData(link.pos1) || !GetPointData(link.pos2); });
    for (LinkData& link : curMapData->listLink) {
        m_nLinkID = std::max(m_nLinkID, int64_t(link.id) + 1);
        UpdateLink(link);
    }
}

void MapEditor::MatchTasks(MapPathData& path, const std::vector<TaskData>& tasks) {
    std::list<PointData>& points = path.listPoint;
    // Drops the points of tasks that the table no longer has for this map. A map without tasks
    // loses all its task points.
    points.remove_if([&](const PointData& point) {
        const auto owns = [&](const TaskData& task) { return task.id == point.nTaskid; };
        return point.nType != PointData::kFree && std::none_of(tasks.begin(), tasks.end(), owns);
    });

    const auto place = [&](int taskId, int type, float longitude, float latitude) {
        auto found = std::find_if(points.rbegin(), points.rend(), [&](const PointData& point) {
            return point.nTaskid == taskId && point.nType == type;
        });
        // A longitude of 0 is how ReadTasks marks a position that the table does not give.
        if (longitude == 0) {
            // A reverse iterator's base is the element after the one it shows, so it has to step
            // on once for erase to hit the point found.
            if (found != points.rend()) points.erase(std::next(found).base());
            return;
        }
        const bool isNew = found == points.rend();
        PointData& point = isNew ? points.emplace_back() : *found;
        // A known point keeps its id when its task moves, so that its links still find it.
        if (isNew) point.id = NextId(m_nPointID);
        point.nTaskid = taskId;
        point.nType = type;
        point.longitude = longitude;
        point.latitude = latitude;
    };
    for (const TaskData& task : tasks) {
        place(task.id, PointData::kTaskStart, task.start_j, task.start_w);
        // Unlike a start point, an end point stays when the task has lost its position.
        if (task.end_j != 0) place(task.id, PointData::kTaskEnd, task.end_j, task.end_w);
    }
}

void MapEditor::SavePathData() const {
    if (!curMapData) return;
    engine::MakeFolders(kPathFolder);
    // The text is complete before the file is opened, so a number that ToJson refuses leaves the
    // old file as it was.
    engine::WriteFile(PathFile(curMapData->mapId), curMapData->ToJson());
    engine::LogInfo("保存成功");
}

PointData* MapEditor::GetPointData(int id) {
    if (!curMapData) return nullptr;
    for (PointData& point : curMapData->listPoint) {
        if (point.id == id) return &point;
    }
    return nullptr;
}

PointData* MapEditor::PointOf(const SceneObject* marker) const {
    const auto found = dic_Point.find(marker);
    if (found != dic_Point.end()) return found->second;
    engine::LogInfo("在dic_Point中找不到 对象的数据");
    return nullptr;
}

void MapEditor::UpdatePointObj(PointData& point) {
    // The first call makes the marker and connects it; later calls only move it. The point must
    // not be a temporary, because dic_Point keeps its address.
    if (!point.GetObj()) {
        SceneObject& marker = ShownCopy(*img_Point);
        point.SetObj(&marker);
        Dress(marker, point);
        PointEvent& pointer = marker.Require<PointEvent>();
        pointer.SetOnPointerDown_Action({this, std::bind_front(&MapEditor::onPointDown, this)});
        pointer.SetOnPointerMove_Action({this, std::bind_front(&MapEditor::onPointMove, this)}, kLeastMove);
        pointer.SetOnPointerUp_Action({this, std::bind_front(&MapEditor::onPointUp, this)});
        dic_Point[&marker] = &point;
    }
    point.GetObj()->GetTransform().SetLocalPosition(JW_2_Pos(point.longitude, point.latitude));
}

void MapEditor::UpdateLink(LinkData& link) {
    if (!link.GetObj()) link.SetObj(&ShownCopy(*line));
    // The length comes from the markers' places, so both ends need their markers first. Otherwise
    // the line stays as it was copied.
    const PointData *from = GetPointData(link.pos1), *to = GetPointData(link.pos2);
    if (!from || !to || !from->GetObj() || !to->GetObj()) return;
    link.SetLink(from->GetObj()->GetTransform().LocalPosition(), to->GetObj()->GetTransform().LocalPosition());
}

void MapEditor::AddPoint_UI() {
    if (!curMapData) return;
    // The mark is hidden by now, but still stands where ShowMapEditor put it.
    const engine::Vec3 place = Pos_2_JW(img_Click->GetTransform().LocalPosition());
    PointData point;
    point.id = NextId(m_nPointID);
    point.longitude = place.x;
    point.latitude = place.y;
    UpdatePointObj(curMapData->listPoint.emplace_back(point));
}

void MapEditor::DelPoint_UI(bool remove) {
    const auto selected = dic_Point.find(select_pointObj.Get());
    if (selected == dic_Point.end()) return engine::LogError("删除点时 出现 DelPoint_UI");
    const PointData* point = selected->second;
    // The links go first, while the point can still be asked for its id.
    RemoveLinks([&](const LinkData& link) { return link.Touches(point->id); });
    if (!remove) return;
    // Compares addresses, so just the selected point goes. After this its pointer must not be
    // used.
    curMapData->listPoint.remove_if([&](const PointData& each) { return &each == point; });
    dic_Point.erase(selected);
    std::exchange(select_pointObj, nullptr)->Destroy();
}

void MapEditor::SetLink(SceneObject* src, SceneObject* dest) {
    const PointData *from = PointOf(src), *to = from ? PointOf(dest) : nullptr;
    if (!to) return;
    std::list<LinkData>& links = curMapData->listLink;
    const size_t before = links.size();
    // The direction does not matter: linking 5 to 3 removes a link from 3 to 5. The markers must
    // differ, as onPointDown ensures, or this would match all links of the one point.
    RemoveLinks([&](const LinkData& link) { return link.Touches(from->id) && link.Touches(to->id); });
    if (links.size() < before) return engine::LogError("取消链接");

    LinkData link;
    link.id = NextId(m_nLinkID);
    link.pos1 = from->id;
    link.pos2 = to->id;
    UpdateLink(links.emplace_back(link));
    engine::LogError("创建链接");
}

void MapEditor::RemoveLinks(const std::function<bool(const LinkData&)>& matches) {
    curMapData->listLink.remove_if([&](const LinkData& link) {
        const bool goes = matches(link);
        // The line is destroyed along with its link, which holds the handle to it. A link that was
        // just read has no line yet.
        if (goes && link.GetObj()) link.GetObj()->Destroy();
        return goes;
    });
}

}  // namespace GameHost
