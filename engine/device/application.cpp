/*
 * Works out the game's folders and looks up its settings. The constructor loads game.json first,
 * because each later lookup goes through ReadSetting, which tries the environment and then the
 * loaded map. Without the file the settings stay nil, and a lookup that the environment does not
 * answer keeps its fallback.
 */
#include "engine/device/application.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"

namespace engine {
namespace {

std::string Absolute(const std::filesystem::path& path) {
    std::string text = std::filesystem::absolute(path).lexically_normal();
    // Normalizing "/game/." gives "/game/", so the slash is cut; the root "/" keeps its own.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string VariableName(std::string_view setting) {
    std::string name = "MIRELAKE_";
    for (unsigned char c : setting) {
        if (std::isupper(c)) name += '_';
        name += char(std::toupper(c));
    }
    return name;
}

}  // namespace

Application::Application(const std::string& gameFolder, const std::string& persistentFolder)
    : gameFolder_(Absolute(gameFolder)), persistentDataPath_(Absolute(persistentFolder)) {
    if (const std::string file = gameFolder_ + "/game.json"; FileExists(file)) {
        try {
            settings_ = ParseJson(ReadFile(file));
            // Find returns null for anything but a map, so a list here would otherwise pass for a
            // file without settings.
            if (!settings_.If<Value::Map>()) detail::ThrowMismatch("a map", settings_);
        } catch (const Error& error) {
            throw Error("{}: {}", file, error.what());
        }
    }
    // An absolute setting replaces the game folder, a relative one is joined to it.
    dataPath_ = Absolute(std::filesystem::path(gameFolder_) / Setting<std::string>("dataPath", "."));
    platform = Setting("platform", platform);
    // Read after the platform, which decides the fallback.
    isMobile = Setting("mobile", platform == kPlatformIos || platform == kPlatformAndroid);
    isConsole = Setting("console", isConsole);
    isEditor = Setting("editor", isEditor);
    MakeFolders(persistentDataPath_);
}

std::string Application::StreamingAssetsPath() const {
    switch (platform) {
        case kPlatformIos: return dataPath_ + "/Raw";
        case kPlatformAndroid: return "jar:file://" + dataPath_ + "!/assets";
        default: return dataPath_ + "/StreamingAssets";
    }
}

std::string Application::Secret(std::string_view name) {
    const char* text = std::getenv(VariableName(name).c_str());
    return text ? text : "";
}

void Application::ReadSetting(std::string_view name, bool isText, const std::function<void(const Value&)>& read) const {
    const std::string variable = VariableName(name);
    const char* text = std::getenv(variable.c_str());
    try {
        if (text) {
            // A text is taken as it stands, without quotes. Anything else is parsed, so true
            // becomes a boolean and 11 a number.
            read(isText ? Value(text) : ParseJson(text));
        } else if (const Value* value = settings_.Find(name)) {
            read(*value);
        }
    } catch (const Error& error) {
        throw Error("{}: {}", text ? variable : fmt::format("game.json: {}", name), error.what());
    }
}

}  // namespace engine
