/*
 * Builds the folder prefixes for writable, packaged and downloaded files from the application's
 * paths and platform flags. `GetRelativePath` uses `DataPath` on mobiles and consoles, so there it
 * can also be the call that creates the writable root.
 */
#include "src/core/folder_roots.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "src/core/game_settings.h"

namespace GameHost {

using engine::Application;

std::string Util::DataPath() {
    static std::string m_strDataPath;
    // The path is kept without its final slash, which is added on return. It is kept even if the
    // folder could not be created, so a failure is logged once and not tried again.
    if (m_strDataPath.empty()) {
        m_strDataPath = Application::Get().PersistentDataPath() + '/' + engine::ToLower(GameSettings::AppName);
        if (!engine::FolderExists(m_strDataPath)) {
            engine::LogInfo("创建游戏根目录 {}", m_strDataPath);
            std::error_code error;
            std::filesystem::create_directories(m_strDataPath, error);
            engine::Log(engine::LogLevel::Info, error ? "创建游戏根目录失败" : "创建游戏根目录成功");
        }
    }
    return m_strDataPath + '/';
}

std::string Util::AppContentPath() { return Application::Get().StreamingAssetsPath() + '/'; }

std::string Util::GetDataPath(std::string_view folder) {
    const Application& application = Application::Get();
    // Off mobile, "Maps" gives "out/maps/", relative to the working directory. The folder is not
    // created.
    std::string path =
        fmt::format("{}/{}/", application.isMobile ? application.PersistentDataPath() : "out", engine::ToLower(folder));
    engine::LogWarning("{}GetDataPath {}", application.isMobile ? "isMobilePlatform " : "", path);
    return path;
}

std::string Util::GetRelativePath() {
    const Application& application = Application::Get();
    // Tested first, so an editor gets its project folder even if the mobile flag is set too.
    if (application.isEditor) {
        std::error_code error;
        const std::string here = std::filesystem::current_path(error);
        return "file://" + engine::ReplaceAll(here, "\\", "/") + "/Assets/StreamingAssets/";
    }
    if (application.isMobile || application.isConsole) return "file:///" + DataPath();
    return "file://" + application.StreamingAssetsPath() + '/';
}

std::string LocalBundleRoot() { return Application::Get().DataPath() + "/Editor/AssetsBundle/NetAndroid/"; }

}  // namespace GameHost
