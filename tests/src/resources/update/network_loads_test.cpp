#include "src/resources/resource_manager.h"
#include "tests/harness/host_test.h"
#include "tests/harness/http_server.h"

namespace {

using harness::Write;

class NetworkLoads : public harness::HostTest {
protected:
    void SetUp() override {
        harness::WriteBundle(game / "Resources/ab_lua_base", {{"Assets/GameHost/lua/Main.lua.txt", ""}});
        Start(3);
        Lua("GameMain.WebUrl = '" + server.Url("/") + R"('
             R, url, root = ResourceManager.Instance, GameMain.WebUrl, Util.DataPath
             function keep(value) got = tostring(value) end)");
    }

    /// What the load hands to `keep`.
    std::string Got(const std::string& load) {
        Lua("got = nil " + load);
        StepUntilLua("got");
        return Lua("return got").As<std::string>();
    }

    void ExpectNoCall(const std::string& load, const std::string& line) {
        Lua("got = nil " + load);
        StepUntil([&] { return TakeLog(line) > 0; });
        Step(3);
        EXPECT_TRUE(Lua("return got").IsNil()) << load;
    }

    harness::HttpServer server;
};

TEST_F(NetworkLoads, FilesComeFromThePlaceOfTheMode) {
    Write(server.Files() + "/v/f", "served");
    Write(server.Files() + "/v/empty", "");
    Write(server.Files() + "/text", "\xEF\xBB\xBFplain");
    Write(game / "Editor/AssetsBundle/NetAndroid/v/f", "local");
    Write(game / "StreamingAssets/v/f", "shipped");
    Lua(R"(R:SetVersionData('{"version_type": "v/"}'))");

    const char* expected[] = {"served", "local", "shipped", "served"};
    for (int mode = 0; mode < 4; ++mode) {
        Lua(fmt::format("GameMain.DebugMode = {}", mode));
        EXPECT_EQ(Got("R:LoadRes_NetWork('f', '', keep)"), expected[mode]);
        EXPECT_EQ(Got("R:LoadRes_NetWork('f', root .. 'f', function(b) keep(b == Testing.ReadFile(root .. 'f')) end)"),
                  "true");
        EXPECT_EQ(Got("R:LoadNet_Text(url .. 'text', keep)"), "plain");
        ExpectNoCall("R:LoadRes_NetWork('gone', root .. 'gone', keep)", "网络加载文件失败  gone");
    }
    EXPECT_EQ(Got("R:LoadRes_NetWork('empty', root .. 'empty', keep)"), "nil");
    EXPECT_FALSE(Lua("return R:HasABFile('empty') or R:HasABFile('gone')").As<bool>());
    ExpectNoCall("R:LoadNet_Text('file://' .. root .. 'f', keep)", "网络加载文件失败  file:");
}

TEST_F(NetworkLoads, AScriptIsSavedAndRunOnlyIfItIsWholeSourceFromASafePlace) {
    Write(server.Files() + "/Patch.lua", "patched = 'yes'");
    Write(server.Files() + "/Sub/Patch.lua", "");
    Write(server.Files() + "/Code.lua", Lua("return string.dump(function() keep('ran') end)").As<std::string>());
    server.Script("/Page.lua", {{.status = 500, .body = "keep('ran')"}});

    EXPECT_EQ(Got("R:LoadLua_NetWork('Patch.lua', function() keep(patched) end)"), "yes");
    EXPECT_EQ(Got("patched = nil R:LoadLua_Local('Patch.lua', function() keep(patched) end)"), "yes");
    ExpectNoCall("R:LoadLua_NetWork('Page.lua', keep)", "网络加载文件失败  Page.lua");
    ExpectNoCall("R:LoadLua_NetWork('Sub/Patch.lua', keep)", "cannot write");
    ExpectNoCall("R:LoadLua_NetWork('Code.lua', keep)", "wrong mode");
    for (const char* refused : {"R:LoadLua_NetWork('../Patch.lua')", "R:LoadLua_NetWork('/Patch.lua')",
                                "GameMain.WebUrl = 'http://far.invalid/' R:LoadLua_NetWork('Patch.lua')"}) {
        EXPECT_THROW(Lua(refused), engine::Error) << refused;
    }
}

TEST_F(NetworkLoads, TextsAreReadInTheCharsetTheyDeclare) {
    const std::map<std::string, std::string> latin = {{"Content-Type", "text/plain; charset=ISO-8859-1"}};
    server.Script("/latin", {{.body = "caf\xE9", .headers = latin}});
    server.Script("/Latin.lua", {{.body = "keep('caf\xE9')", .headers = latin}});
    EXPECT_EQ(Got("R:LoadNet_Text(url .. 'latin', keep)"), "café");
    EXPECT_EQ(Got("R:LoadLua_NetWork('Latin.lua')"), "café");
}

TEST_F(NetworkLoads, SizesAreKibibytes) {
    Write(server.Files() + "/f", std::string(1536, 'x'));
    server.Script("/unsized", {{.fault = "unsized"}});
    EXPECT_EQ(Got("R:GetResSize(url .. 'f', keep)"), "1.5");
    EXPECT_EQ(Got("ResourceManager.GetResSize(url .. 'unsized', keep)"), "-0.0009765625");
    EXPECT_EQ(server.Requests().back().method, "HEAD");
    ExpectNoCall("R:GetResSize(url .. 'gone', keep)", "status 404");

    TakeLog("Update() 55555");
    Lua("R:GetResSize_SetMax(0) R:GetResSize(url .. 'f', keep)");
    Step(3);
    EXPECT_EQ(TakeLog("Update() 55555"), 0);
}

TEST_F(NetworkLoads, AnAsynchronousLoadFallsBackOnTheServer) {
    harness::WriteBundle(server.Files() + "/ab_a_b", {{"Assets/Editor/AssetsBundle/Self_Net/A/B.txt", "fetched"}});
    Lua(R"(R:SetVersionData('{"listAsset_Self_Net": [{"p": "ab_a_b", "v": "1"}]}'))");
    std::string text;
    GameHost::ResourceManager::Instance->LoadRes_Async<engine::TextAsset>(
        "A/B", ".txt", [&](engine::TextAsset* asset) { text = asset ? asset->Text() : "null"; });
    StepUntil([&] { return !text.empty(); });
    EXPECT_EQ(text, "fetched");
}

}  // namespace
