/*
 * Starts a game whose dataPath is a package file and checks that an image target, set by a short
 * name, loads from the package entry under assets/ that carries the ab_no_ab_ prefix.
 */
#include "engine/scene/scene_object.h"
#include "src/world/ar/image_target_controller.h"
#include "tests/harness/host_test.h"

namespace {

using ArPackage = harness::HostTest;

TEST_F(ArPackage, ServesAnImageFromInsideThePackageFile) {
    harness::WriteBundle(game / "a.apk", {{"assets/ab_no_ab_logo.png", engine::Texture(8, 8).EncodeToPng()}});
    harness::Write(game / "game.json",
                   fmt::format(R"({{"firstScene": "Empty", "platform": 11, "dataPath": "{}"}})", game / "a.apk"));
    harness::Write(game / "Scenes/Empty.scene", "{}");
    Start();
    auto& target = engine::SceneObject::Create("Target").AddComponent<GameHost::ImageTargetController>();
    GameHost::Util::Set_AR_ImgTarget(target.GetObject(), "logo.png");
    Step(2);
    EXPECT_TRUE(target.IsLoaded());
    // The message is logged once even though the target ends up loaded.
    EXPECT_EQ(TakeLog("文件不存在   "), 1);
}

}  // namespace
