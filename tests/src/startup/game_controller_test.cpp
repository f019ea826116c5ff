#include "src/startup/game_controller.h"

#include "engine/device/device.h"
#include "engine/render/mesh_renderer.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

class OlderControllers : public harness::HostTest {
protected:
    void Build(const std::string& json) { Lua("Testing.BuildFromJson([=[" + json + "]=])"); }
    void Write(const std::string& file, const std::string& content) {
        harness::Write(game.Path() + '/' + file, content);
    }

    std::string OutputOfAnError() {
        testing::internal::CaptureStderr();
        engine::LogWarning("mild");
        engine::LogError("grave");
        TakeLog("grave");
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(OlderControllers, ADuplicateGoesWithoutLeavingASecondLogHook) {
    Start();
    engine::Device::Get().SetReachability(engine::Reachability::ViaCarrier);
    Build(R"({"name": "First", "components": [{"type": "GameController"}]})");
    Build(R"({"name": "Second", "components": [{"type": "GameController"}]})");
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr);
    Step();
    EXPECT_EQ(GameController::Instance->Name(), "First");
    EXPECT_FALSE(GameController::Instance->Initialized);
    EXPECT_EQ(TakeLog("client::start()  使用wifi无线：False  网络可用状态：True"), 1);
    EXPECT_EQ(OutputOfAnError(), "warning: mild\nerror: grave\ninfo: grave\n\n\n");
}

TEST_F(OlderControllers, OnAHandsetANamedObjectIsNoReasonToStopTheStart) {
    harness::Write(game / "game.json", R"({"platform": 11, "dataPath": "game.apk"})");
    harness::Write(data / "Android/Lua/Main.lua", "");
    Start();
    // A scene names an object here, which stands as its Transform: that goes only with its object.
    Build(R"({"name": "First", "components": [{"type": "GameController", "standaloneInputModule": "."}]})");
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->Name(), "First");
    EXPECT_EQ(TakeLog("standaloneInputModule is the Transform of \"First\""), 1);
    EXPECT_EQ(OutputOfAnError(), "warning: mild\nerror: grave\ninfo: grave\n\n\n");
}

TEST_F(OlderControllers, AFileListMakesItLookUpTheUpdatePanel) {
    Write("StreamingAssets/files.txt", "");
    Start();
    Build(R"({"components": [{"type": "WuzResourceController"}, {"type": "GameController", "panelRoot": "."}]})");
    EXPECT_EQ(TakeLog("gamePanel/Buttom/UpdateResourcePanel"), 1);
    GameController::Instance->GetObject().DestroyNow();

    Build(R"({"components": [{"type": "WuzResourceController"}, {"type": "GameController", "panelRoot": "."}],
        "children": [{"name": "gamePanel", "children": [{"name": "Buttom", "children": [{"name": "UpdateResourcePanel"}]}]}]})");
    EXPECT_TRUE(GameController::Instance->Initialized);
    EXPECT_EQ(GameController::Instance->UpdateResourcePanel->name, "UpdateResourcePanel");
}

TEST_F(OlderControllers, SkeletonsComeFromTheBuiltInStore) {
    Write("Resources/Spine/7.json", R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": 1}},
        "slots": [{"name": "body", "bone": "root", "image": "body"}]})");
    Write("Resources/Spine/7.atlas.txt", "body 0 0 50 20");
    Write("Resources/Spine/7.png", engine::Texture(50, 20).EncodeToPng());
    Write("Resources/Spine/7_SkeletonData.asset",
          R"({"skeleton": "Spine/7.json", "atlas": "Spine/7.atlas.txt", "texture": "Spine/7.png"})");
    Start();
    Lua(R"(local wuz = SceneObject("Wuz"):AddComponent("WuzResourceController")
        assert(wuz:LoadSkeletonByDataAsset(7):GetComponent("WorldSkeleton"):GetCurrentAnimation(0).name == "idle")
        assert(wuz:LoadSkeletonByJsonFile(7):GetComponent("WorldSkeleton"):GetCurrentAnimation(0) == nil)
        local hero = wuz:CreateSkeletonGraphic(7, wuz.transform, Vec3(5, 5, 0), 2)
        assert(hero:GetComponent("SkeletonGraphic"):GetCurrentAnimation(0).name == "idle")
        assert(select(2, pcall(wuz.LoadSkeletonByJsonFile, wuz, 8)):find("Spine/8.json", 1, true)))");
    EXPECT_FLOAT_EQ(engine::SceneObject::Find("7")->Require<engine::MeshFilter>().sharedMesh->GetBounds().Size().x,
                    0.5f);
}

}  // namespace
}  // namespace GameHost
