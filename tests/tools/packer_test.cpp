/*
 * Packs small source trees and checks how references shape the bundles, which trees are refused,
 * and that a packed game runs. The first test calls CollectBundles directly, while the others run
 * the packer program and so cover its exit status and messages as well.
 */
#include "tools/pack/packer.h"

#include <gmock/gmock.h>

#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace {

using testing::ElementsAre;
using testing::Key;

struct Packer : testing::Test {
    void Add(const std::string& name, const std::string& content) {
        harness::Write(source / ("Assets/" + name), content);
    }

    harness::TemporaryFolder source, out;
};

TEST_F(Packer, ReferencesBecomeDependenciesOrCopies) {
    Add("NewRes/UI/Panel.prefab", R"({"a": ["UI/Cell.prefab"], "b": "not an asset"})");
    // The reference to the note differs in case and carries a "#part", yet it must be found. The
    // one back to the panel makes a cycle.
    Add("NewRes/UI/Cell.prefab", R"({"a": "ui/note.txt#part", "b": "UI/Panel.prefab"})");
    Add("NewRes/UI/Note.txt", "");
    Add("Editor/AssetsBundle/Self_F/Shop.prefab", R"({"a": "UI/Note.txt"})");
    Add("Scenes/Town.scene", R"({"a": "Shop.prefab"})");

    pack::Bundles bundles = pack::CollectBundles(source.Path());
    // Dependencies include those of dependencies: the note is reached only through the cell. The
    // panel does not list itself despite the cycle.
    EXPECT_THAT(bundles["ab_ui_panel"].dependencies, ElementsAre("ab_ui_cell", "ab_ui_note"));
    // For the shop the note is copied into the bundle and not made a dependency.
    EXPECT_THAT(bundles["ab_shop"].entries,
                ElementsAre(Key("Assets/Editor/AssetsBundle/Self_F/Shop.prefab"), Key("Assets/NewRes/UI/Note.txt")));
    // The scene, the shop and the note that the shop refers to.
    EXPECT_EQ(bundles["ab_scene_town"].entries.size(), 3u);
}

TEST_F(Packer, RefusesWhatWouldNotLoad) {
    const char* cases[][3] = {
        {"NewRes/Bad.prefab", "{", "Assets/NewRes/Bad.prefab: not JSON"},
        {"NewRes/Lua.txt", "", "ab_lua, which is the host's own"},
        {"Editor/AssetsBundle/Self_B/UI_Note.txt", "", "ab_ui_note is in another group"},
        {"Scripts/Lua/main.lua", "",
         "Assets/Scripts/Lua/main.lua: Assets/Scripts/Lua/Main.lua.txt differs from it only in case"}};
    // The last two cases clash with these files: the note already claims ab_ui_note, and Main.lua
    // differs from main.lua only in case.
    Add("NewRes/UI/Note.txt", "");
    Add("Scripts/Lua/Main.lua", "");
    for (auto [name, content, error] : cases) {
        Add(name, content);
        const auto outcome = harness::RunProgram({harness::ProgramPath("mirelake-pack"), source.Path(), out.Path()});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, testing::HasSubstr(error));
        // Each case is removed again, so that the next one fails for its own reason.
        engine::RemoveFile(source / "Assets/" + name);
    }
}

TEST_F(Packer, TheSameTreeGivesTheSameGameWhichRuns) {
    // The two modules lie under different roots: Modules.A is found below Scripts/Lua, and
    // Config.B below Scripts.
    Add("GameHost/lua/Main.lua", "function Main() print(require 'Modules.A', require 'Config.B') end");
    Add("Scripts/Lua/Modules/A.lua", "return 'from lua'");
    Add("Scripts/Config/B.lua", "return 'from config'");
    // The zones are 13 hours apart, so a local packing time that got into the bundle would make
    // the bytes differ.
    for (const char* zone : {"UTC0", "EAST-13"}) {
        const auto packed = harness::RunProgram(
            {"env", std::string("TZ=") + zone, harness::ProgramPath("mirelake-pack"), source.Path(), out / zone});
        ASSERT_EQ(packed.status, 0) << packed.output;
    }
    EXPECT_EQ(engine::ReadFile(out / "UTC0/StreamingAssets/ab_lua"),
              engine::ReadFile(out / "EAST-13/StreamingAssets/ab_lua"));

    const auto played = harness::RunProgram(
        {harness::ProgramPath("mirelake"), out / "UTC0", "--data", out / "data", "--frames", "1", "--headless"});
    EXPECT_THAT(played.output, testing::HasSubstr("from lua\tfrom config"));
}

}  // namespace
