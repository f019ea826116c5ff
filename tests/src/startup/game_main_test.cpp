#include "src/startup/game_main.h"

#include "engine/scene/scene_object.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

class GameMainTest : public harness::HostTest {};

TEST_F(GameMainTest, ASecondInTheFirstSceneGoesBeforeEitherStarts) {
    harness::Write(game / "Scenes/Main.scene", R"({"objects": [
        {"name": "First", "components": [{"type": "GameMain", "ListDontRelease": ["."]}]},
        {"name": "Second", "components": [{"type": "GameMain"}]},
        {"name": "RootUI", "children": [{"name": "CanvasBase", "components": [{"type": "Canvas"}]}]}
    ]})");
    Start();
    Step();
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr);
    ASSERT_TRUE(GameMain::Instance);
    EXPECT_EQ(GameMain::Instance->GetObject().name, "First");
    EXPECT_EQ(GameMain::s_Instance.Get(), GameMain::Instance.Get());
}

}  // namespace
}  // namespace GameHost
