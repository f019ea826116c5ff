#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/device/settings.h"
#include "src/resources/resource_manager.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

using harness::Write;
using harness::WriteBundle;

/// A script named "sN" is in the first N places of the lookup order, counted from the last, and returns where it is.
struct ScriptLookup : harness::HostTest {
    static std::map<std::string, std::string> Scripts(const std::string& folder, int first, const std::string& place,
                                                      const std::string& extension = ".lua.txt") {
        std::map<std::string, std::string> scripts;
        for (int n = first; n <= 5; ++n)
            scripts[fmt::format("{}s{}{}", folder, n, extension)] = "return '" + place + "'";
        return scripts;
    }
    static void WriteFolder(const std::string& folder, int first, const std::string& place) {
        for (const auto& [path, source] : Scripts(folder, first, place, ".lua")) Write(path, source);
    }

    void SetUp() override {
        auto base = Scripts("Assets/GameHost/Binding/Lua/", 4, "binding");
        base.merge(Scripts("Assets/GameHost/lua/", 5, "base"));
        base["Assets/GameHost/lua/Main.lua.txt"] = "Base = 'embedded'";
        WriteBundle(game / "Resources/ab_lua_base", base);
        WriteBundle(data / "gamehost/ab_lua_base", {{"Assets/GameHost/lua/Main.lua.txt", "Base = 'downloaded'"}});
        WriteFolder(data / "gamehost/", 3, "writable");
        WriteBundle(game / "StreamingAssets/ab_lua", Scripts("Assets/Scripts/Lua/", 2, "lua"));
        WriteBundle(game / "StreamingAssets/ab_config", Scripts("Assets/Scripts/", 1, "config"));

        WriteFolder(data / "Android/Lua/", 5, "res");
        WriteFolder(game / "GameHost/Lua/", 4, "framework");
        WriteFolder(game / "GameHost/Binding/Lua/", 3, "binding");
        WriteFolder(game / "Scripts/Lua/", 2, "lua");
        WriteFolder(game / "Scripts/", 1, "scripts");
    }

    std::string Found() {
        return Lua(R"(local found = {}
            for n = 5, 0, -1 do
                local ok, place = pcall(dofile, "s" .. n)
                assert(ok == LuaManager.Instance:CheckLuaFile("s" .. n .. ".lua"))
                found[#found + 1] = ok and place or "-"
            end
            return table.concat(found, " "))")
            .As<std::string>();
    }
    std::string BaseWithStoredVersion(int version, int mode) {
        engine::Settings(data / "settings.sqlite").SetInt("ab_lua_base", version);
        Start(mode);
        return Lua("return Base").As<std::string>();
    }
};

TEST_F(ScriptLookup, Mode0SearchesFolders) {
    Start(0);
    EXPECT_EQ(Found(), "res framework binding lua scripts -");
}

TEST_F(ScriptLookup, Mode1SearchesBundlesAndNeverTakesADownloadedBase) {
    EXPECT_EQ(BaseWithStoredVersion(100011, 1), "embedded");
    EXPECT_EQ(Found(), "base binding writable lua config -");
}

TEST_F(ScriptLookup, Mode2HasNoBaseBundleAndOneFolder) {
    Write(data / "Android/Lua/Main.lua", "");
    Start(2);
    EXPECT_EQ(Found(), "res - - - - -");
    EXPECT_EQ(TakeLog("lua引擎文件未加载"), 7);
}

TEST_F(ScriptLookup, Mode3TakesAScriptBundleFromTheWritableRootOnceItHasADigest) {
    EXPECT_EQ(BaseWithStoredVersion(100010, 3), "embedded");
    EXPECT_EQ(Found(), "base binding writable lua config -");

    WriteBundle(data / "gamehost/ab_lua", Scripts("Assets/Scripts/Lua/", 2, "updated"));
    ResourceManager::Instance->m_VersionData->lua_md5 = "1";
    ResourceManager::Instance->UnloadRes_Single("ab_lua");
    EXPECT_EQ(Found(), "base binding writable updated config -");
}

TEST_F(ScriptLookup, Mode3TakesANewerDownloadedBase) { EXPECT_EQ(BaseWithStoredVersion(100011, 3), "downloaded"); }

TEST_F(ScriptLookup, BytecodeIsRefused) {
    Start(3);
    Write(data / "gamehost/Compiled.lua", Lua("return string.dump(function() end)").As<std::string>());
    EXPECT_THROW(Lua("require 'Compiled'"), engine::Error);
}

}  // namespace
}  // namespace GameHost
