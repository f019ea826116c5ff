#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/service.h"
#include "engine/base/values/convert.h"

namespace engine {

/// The installed application: its folders, its platform and the build settings of its game.json.
class Application : public Service<Application> {
public:
    static constexpr int kPlatformIos = 8;
    static constexpr int kPlatformAndroid = 11;
    static constexpr int kPlatformDesktop = 13;

    /// Makes `persistentFolder` if need be. Throws `Error` when that fails, or game.json is there and is bad.
    Application(const std::string& gameFolder, const std::string& persistentFolder);

    // Paths are absolute and have no trailing slash.
    const std::string& GameFolder() const { return gameFolder_; }
    /// The game folder, unless the setting "dataPath" names another place, as it does the package file on Android.
    const std::string& DataPath() const { return dataPath_; }
    const std::string& PersistentDataPath() const { return persistentDataPath_; }
    std::string StreamingAssetsPath() const;

    int platform = kPlatformDesktop;
    bool isMobile = false, isConsole = false, isEditor = false;
    bool neverSleep = false;  ///< Keeps the screen from dimming.
    int targetFrameRate = 60;

    /// A build setting: from the environment ("serverRoot" is MIRELAKE_SERVER_ROOT), else from game.json, else
    /// `fallback`. Throws an `Error` that names it when it is no `T`.
    template <class T>
    T Setting(std::string_view name, T fallback) const {
        ReadSetting(name, std::is_same_v<T, std::string>, [&](const Value& value) { FromValue(value, fallback); });
        return fallback;
    }
    /// A key or password, which only the environment can give. Empty when it is not set.
    static std::string Secret(std::string_view name);

    /// Ends the program after this frame. The first code counts.
    void Quit(int code) { exitCode_ = exitCode_.value_or(code); }
    std::optional<int> ExitCode() const { return exitCode_; }

private:
    void ReadSetting(std::string_view name, bool isText, const std::function<void(const Value&)>& read) const;

    std::string gameFolder_, dataPath_, persistentDataPath_;
    Value settings_;
    std::optional<int> exitCode_;
};

}  // namespace engine
