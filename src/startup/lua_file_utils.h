#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"

namespace GameHost {

/// The folders that hold scripts as plain files.
struct LuaConst {
    static constexpr const char* osDir = "Android";
    /// Every state opens the socket module, and none a debugger.
    static constexpr bool openLuaSocket = true, openLuaDebugger = false;

    static std::string luaDir();
    static std::string bindingDir();
    static std::string KZ_LuaDir();
    /// The first search path of every state.
    static std::string luaResDir();
    /// Where a debugger's scripts belong.
    static std::string zbsDir() { return luaResDir() + "/mobdebug/"; }
};

/// The script loader. In mode 0 it searches folders; in the other modes the base bundle, the writable root, "ab_lua"
/// and "ab_config", in that order.
class LuaFileUtils {
public:
    static LuaFileUtils& Instance();

    engine::Ref<engine::AssetBundle> m_AssetBundle_Lua_Base;
    std::vector<std::string> searchPaths;

    std::optional<std::string> ReadFile(const std::string& fileName);
    /// Whether `ReadFile` would find it; logs nothing.
    bool CheckLuaFile(const std::string& fileName);

private:
    /// An entry of `bundle`, or else a file.
    struct Place {
        std::string path;
        engine::AssetBundle* bundle = nullptr;
        bool isDownloaded = false;
    };

    std::optional<Place> Find(const std::string& fileName);
    std::optional<Place> FindInFolders(const std::string& file) const;

    // Opened on first need. One that the bundle store has released reads as null, and is opened again.
    engine::Ref<engine::AssetBundle> m_AssetBundle_Lua, m_AssetBundle_Config;
};

}  // namespace GameHost
