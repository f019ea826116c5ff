#include "src/startup/lua_file_utils.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "src/core/folder_roots.h"
#include "src/core/game_settings.h"
#include "src/resources/resource_manager.h"

namespace GameHost {
namespace {

bool UsesBundles() { return GameSettings::DebugMode != E_DebugMode::Local_Resouece; }

engine::AssetBundle* Opened(engine::Ref<engine::AssetBundle>& slot, const std::string& name,
                            std::string VersionData::*digest) {
    if (ResourceManager* resources = ResourceManager::s_ResourceManager.Get(); resources && !slot) {
        const bool packaged = (*resources->m_VersionData.*digest).empty();
        slot = resources->Load_LocalAB(name, 0, packaged ? 1 : 0, false);
    }
    return slot.Get();
}

}  // namespace

std::string LuaConst::luaDir() { return GameSettings::FrameworkRoot() + "/Lua"; }

std::string LuaConst::bindingDir() { return GameSettings::FrameworkRoot() + "/Binding/Lua"; }

std::string LuaConst::KZ_LuaDir() { return engine::Application::Get().DataPath() + "/Scripts/Lua"; }

std::string LuaConst::luaResDir() {
    return fmt::format("{}/{}/Lua", engine::Application::Get().PersistentDataPath(), osDir);
}

LuaFileUtils& LuaFileUtils::Instance() {
    static LuaFileUtils instance;
    return instance;
}

std::optional<std::string> LuaFileUtils::ReadFile(const std::string& fileName) {
    if (UsesBundles() && !m_AssetBundle_Lua_Base) engine::LogError("lua引擎文件未加载");
    const std::optional<Place> place = Find(fileName);
    if (!place) return std::nullopt;
    if (!place->bundle) {
        const std::string bytes = engine::ReadFile(place->path);
        return place->isDownloaded ? engine::DecodeText(bytes) : bytes;
    }
    std::optional<std::string> source;
    engine::Guarded(place->path, [&] { source = place->bundle->Read(place->path); });
    return source;
}

bool LuaFileUtils::CheckLuaFile(const std::string& fileName) { return Find(fileName).has_value(); }

std::optional<LuaFileUtils::Place> LuaFileUtils::Find(const std::string& fileName) {
    const std::string file = fileName.ends_with(".lua") ? fileName : fileName + ".lua";
    if (!UsesBundles() || !m_AssetBundle_Lua_Base) return FindInFolders(file);

    const auto inBundle = [&](engine::AssetBundle* bundle,
                              const std::vector<std::string>& folders) -> std::optional<Place> {
        for (const std::string& folder : folders) {
            if (bundle && bundle->Contains(folder + file + ".txt")) return Place{folder + file + ".txt", bundle};
        }
        return std::nullopt;
    };
    if (auto place = inBundle(m_AssetBundle_Lua_Base.Get(), BundleNames::s_luaPaths_Base)) return place;
    if (const std::string path = Util::DataPath() + file; engine::FileExists(path)) return Place{path, nullptr, true};
    if (auto place = inBundle(Opened(m_AssetBundle_Lua, BundleNames::s_AB_Lua, &VersionData::lua_md5),
                              BundleNames::s_luaPaths)) {
        return place;
    }
    return inBundle(Opened(m_AssetBundle_Config, BundleNames::s_AB_Config, &VersionData::config_md5),
                    {BundleNames::kConfigFolder});
}

std::optional<LuaFileUtils::Place> LuaFileUtils::FindInFolders(const std::string& file) const {
    if (file.starts_with('/')) return engine::FileExists(file) ? std::optional(Place{file}) : std::nullopt;
    for (const std::string& folder : searchPaths) {
        if (const std::string path = folder + '/' + file; engine::FileExists(path)) return Place{path};
    }
    return std::nullopt;
}

}  // namespace GameHost
