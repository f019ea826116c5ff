/*
 * Drives the map editor through its own scene with simulated pointer input and checks the path
 * data it saves. The set-up makes a temporary project with two workbooks and a map picture, and
 * enters its Game folder, so that relative ../Excel paths lead into the project. ShowWest starts
 * the editor and picks map 7 by its controls; the tap and drag helpers then edit the map, and Save
 * reads the result back from disk. Tests that need other project files put them in place before
 * the editor starts.
 */
#include "src/world/editor/map_editor.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/text/label.h"
#include "tests/harness/host_test.h"
#include "tests/harness/process.h"

namespace GameHost {
namespace {

using engine::SceneObject;
using engine::Vec2;
using testing::ElementsAre;

/// Works the editor's own scene with a pointer, as a designer does.
class MapEditorTest : public harness::HostTest {
protected:
    void SetUp() override {
        engine::MakeFolders(project / "Excel");
        harness::Write(project / "Game/Assets/NewRes/Map/map_7.png", engine::Texture(300, 200).EncodeToPng());
        // The picture has to be written first, since the Game folder must exist here, and the
        // tables after, since WriteTable uses a path relative to it.
        std::filesystem::current_path(project / "Game");
        WriteTable("Map", R"([["id", "name", "city", "start_jw"], [6, "Spa", "Bath", "1,2"],
                              [7, "West", "成都", "104.00078,30.634151"]])");
        // Task 11 has both ends, so a fresh map gets point 1 for its start and point 2 for its
        // end. Task 12 has no coordinates and adds no points.
        WriteTable("Task", R"([["id", "map_id", "startPo", "endPo"],
                               [11, 7, "103.9925,30.6305", "103.994,30.63"], [12, 7]])");
    }

    void WriteTable(const std::string& name, const std::string& rows) const {
        const std::string script = harness::SourcePath("tests/src/world/editor/write_workbook.py");
        harness::RunProgram({harness::kPython, script, "../Excel/Config_" + name + ".xlsx", rows});
    }

    void StartEditor() {
        std::filesystem::copy(harness::SourcePath("tools/map_editor"), game.Path(),
                              std::filesystem::copy_options::recursive);
        harness::WriteBundle(game / "StreamingAssets/ab_map_map_7",
                             {{"Assets/NewRes/Map/map_7.png", engine::ReadFile("Assets/NewRes/Map/map_7.png")}});
        Start(2);
    }

    void ShowWest() {
        StartEditor();
        // Items count from zero, so "Item 1" is the second city of the table.
        for (const char* name : {"dropdown_City", "Item 1", "btn_Map"}) Tap(name);
        // The picture of 300 by 200 is shown three times as large. Reaching that size tells that
        // the map is there, so later taps land on it.
        StepUntil([] { return SceneObject::Find("img_Map")->Require<engine::UIRect>().Size() == Vec2(900, 600); });
    }

    static MapEditor& Editor() { return SceneObject::Find("Editor")->Require<MapEditor>(); }
    static Vec2 PlaceOf(int pointId) { return Editor().GetPointData(pointId)->GetObj()->GetTransform().Position(); }

    // A frame passes after the press and after the move, so that the editor meets each of them
    // separately. The frames after the release leave time for what it sets off.
    void Drag(Vec2 from, Vec2 by) {
        engine::Input::Get().Press(from);
        Step();
        engine::Input::Get().Move(from + by);
        Step();
        engine::Input::Get().Release(from + by);
        Step(20);
    }
    void Tap(Vec2 place) { Drag(place, Vec2(0)); }
    void Tap(const char* name) {
        const SceneObject* object = SceneObject::Find(name);
        // A failure here leaves only Tap; the calling test goes on.
        ASSERT_TRUE(object) << name << " is not shown";
        const auto corners = object->Require<engine::UIRect>().WorldCorners();
        Tap((corners[0] + corners[2]) / 2.f);
    }
    // The first tap selects the point that the button acts on, and the next point tapped becomes
    // the other end.
    void Link(int from, int to) {
        Tap(PlaceOf(from));
        Tap("btn_pn_Link");
        Tap(PlaceOf(to));
    }

    MapPathData Save() {
        Tap("btn_Save");
        return MapPathData::FromJson(engine::ReadFile(kFile));
    }

    static constexpr const char* kFile = "../Excel/Map/Map_7.txt";
    harness::TemporaryFolder project;
};

MATCHER_P3(IsPoint, id, type, task, "") { return arg.id == id && arg.nType == type && arg.nTaskid == task; }
MATCHER_P3(IsLink, id, from, to, "") { return arg.id == id && arg.pos1 == from && arg.pos2 == to; }

TEST_F(MapEditorTest, PlacesLinksMovesAndDeletesPoints) {
    ShowWest();
    const auto& label = Editor().GetPointData(2)->GetObj()->GetTransform().Find("txt_task")->Require<engine::Label>();
    EXPECT_EQ(label->GetText(), "11 E");

    // The picture's top left corner, once it has been dragged, is the map's coordinate in WGS-84.
    Drag({640, 200}, {60, -20});
    // The picture is 900 by 600, and the drag takes its centre from (640, 400) to (700, 380). The
    // tap at (250.5, 679.5) is therefore half a unit inside the corner at (250, 680).
    Tap({640 + 60 - 449.5f, 400 - 20 + 299.5f});
    Tap("btn_m_AddPoint");
    // The table places map 7 at 104.00078, 30.634151. The converted values are lower by about
    // 0.0089 and 0.0032, far more than the tolerance, so a skipped conversion would fail.
    EXPECT_NEAR(Editor().GetPointData(3)->longitude, 103.991910, 2e-5);
    EXPECT_NEAR(Editor().GetPointData(3)->latitude, 30.630989, 2e-5);

    Link(3, 1);
    Link(1, 2);
    const Vec2 free = PlaceOf(3), fixed = PlaceOf(1);
    // A free point moves by a third of the pointer's travel, (30, -100) for (90, -300), while a
    // point that belongs to a task stays where it is.
    Drag(free, {90, -300});
    Drag(fixed, {90, 0});
    EXPECT_LT(glm::distance(PlaceOf(3), free + Vec2(30, -100)), 2);
    EXPECT_EQ(PlaceOf(1), fixed);
    // Going the length of the link along the line's own y axis must end at point 1, which shows
    // that the line has followed the moved point in both place and direction.
    const Vec2 tip = SceneObject::Find("line")->GetTransform().TransformPoint({0, glm::distance(PlaceOf(3), fixed), 0});
    EXPECT_LT(glm::distance(tip, fixed), 0.1f);

    MapPathData saved = Save();
    EXPECT_THAT(saved.listPoint, ElementsAre(IsPoint(1, 1, 11), IsPoint(2, 2, 11), IsPoint(3, 0, 0)));
    ASSERT_THAT(saved.listLink, ElementsAre(IsLink(1, 3, 1), IsLink(2, 1, 2)));
    EXPECT_NEAR(saved.listLink.front().len, glm::distance(PlaceOf(3), fixed), 0.01);

    // Points 1 and 2 are already linked, and linking them again, even in the opposite order, takes
    // the link away.
    Link(2, 1);
    Tap(PlaceOf(2));
    Tap("btn_pn_Link");
    Tap("btn_p_l_Cancel");
    Tap(PlaceOf(3));
    EXPECT_THAT(Save().listLink, ElementsAre(IsLink(1, 3, 1))) << "cancelling leaves link mode";

    // Deleting point 3 also drops its link. The pair 1 and 2 is linked anew so that the button on
    // point 2 has a link to remove, which leaves the two task points and no line.
    Tap(PlaceOf(3));
    Tap("btn_pn_Delete");
    Link(1, 2);
    Tap(PlaceOf(2));
    Tap("btn_pn_LinkCancel");
    saved = Save();
    EXPECT_EQ(saved.listPoint.size(), 2u);
    EXPECT_TRUE(saved.listLink.empty() && !SceneObject::Find("line"));
    // The links made are 3 to 1, 1 to 2, and 1 to 2 once more after the deletion.
    EXPECT_EQ(TakeLog("创建链接"), 3);
    EXPECT_EQ(TakeLog("取消链接"), 1);
}

TEST_F(MapEditorTest, BringsAPathUpToDateWithItsTasks) {
    // Members that it does not know, from other tools or later versions, are passed over.
    harness::Write(kFile, R"({"mapId": 6, "version": 2, "listPoint": [
        {"id": 1, "nType": 1, "nTaskid": 11, "longitude": 1, "obj": null}, {"id": 2, "nType": 1, "nTaskid": 12},
        {"id": 3, "nType": 2, "nTaskid": 12}, {"id": 7, "nType": 2, "nTaskid": 99}, {"id": 4}],
        "listLink": [{"id": 5, "pos1": 1, "pos2": 4}, {"id": 20, "pos1": 7, "pos2": 4}, {"id": 21, "pos1": 4, "pos2": 2}]})");
    ShowWest();
    // Point 9 already exists at this time: loading has added it as the missing end of task 11.
    Link(1, 9);
    EXPECT_EQ(TakeLog("创建链接"), 1);

    const MapPathData saved = Save();
    EXPECT_EQ(saved.mapId, 7);
    // Point 7 goes because there is no task 99, and link 20 goes with it; link 21 goes with point
    // 2. New ids leave a gap: point 9 comes after the 7 in the file, and link 7 after the 5 that
    // is left.
    EXPECT_THAT(saved.listPoint,
                ElementsAre(IsPoint(1, 1, 11), IsPoint(3, 2, 12), IsPoint(4, 0, 0), IsPoint(9, 2, 11)));
    // The table wins over the file, where this longitude was 1.
    EXPECT_EQ(saved.listPoint.front().longitude, 103.9925f);
    EXPECT_THAT(saved.listLink, ElementsAre(IsLink(5, 1, 4), IsLink(7, 1, 9)));
}

TEST_F(MapEditorTest, NeverSavesOverAFileThatDoesNotParse) {
    harness::Write(kFile, "{broken");
    ShowWest();
    // The new point gives the editor something to save, so an unchanged file means that saving was
    // refused.
    Tap({640, 400});
    Tap("btn_m_AddPoint");
    Tap("btn_Save");
    EXPECT_EQ(TakeLog("Map_7.txt: not JSON"), 1);
    EXPECT_EQ(engine::ReadFile(kFile), "{broken");
}

// A workbook that is present but damaged blocks the choice of a map, so the tap must not reach
// ChangeMap.
TEST_F(MapEditorTest, OffersNoMapWhileTheTasksCannotBeRead) {
    harness::Write("../Excel/Config_Task.xlsx", "text");
    StartEditor();
    Tap("btn_Map");
    EXPECT_EQ(TakeLog("Config_Task.xlsx"), 1);
    EXPECT_EQ(TakeLog("ChangeMap"), 0);
}

TEST_F(MapEditorTest, StartsFromItsScriptEvenWithoutTasks) {
    engine::RemoveFile("../Excel/Config_Task.xlsx");
    // The script finds the project through the working directory set in SetUp. A missing task
    // workbook is only reported, and the exit status stays 0.
    const harness::Outcome outcome =
        harness::RunProgram({harness::kPython, harness::SourcePath("tools/map_editor/start.py"),
                             harness::ProgramPath(""), "--headless", "--frames", "2"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::EndsWith("Config_Map 加载成功\ninfo: LoadMapExcel Config_Task 没有找到\n"));
}

}  // namespace
}  // namespace GameHost
