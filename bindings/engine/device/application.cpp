#include "engine/device/application.h"

#include "bindings/bindings.h"
#include "engine/device/settings.h"

using namespace engine;

using Key = std::string_view;

BINDINGS(lua) {
    lua.Static("App").Function("Quit", [](int code) { Application::Get().Quit(code); }, {{"code", 0}});

    lua.Static("Settings")
        .Function("GetInt", [](Key key, int fallback) { return Settings::Get().GetInt(key, fallback); },
                  {"key", {"default", 0}})
        .Function("GetFloat", [](Key key, float fallback) { return Settings::Get().GetFloat(key, fallback); },
                  {"key", {"default", 0}})
        .Function("GetString", [](Key key, Key fallback) { return Settings::Get().GetString(key, fallback); },
                  {"key", {"default", ""}})
        .Function("SetInt", [](Key key, int value) { Settings::Get().SetInt(key, value); }, {"key", "value"})
        .Function("SetFloat", [](Key key, float value) { Settings::Get().SetFloat(key, value); }, {"key", "value"})
        .Function("SetString", [](Key key, Key value) { Settings::Get().SetString(key, value); }, {"key", "value"})
        .Function("HasKey", [](Key key) { return Settings::Get().HasKey(key); }, {"key"})
        .Function("DeleteKey", [](Key key) { Settings::Get().DeleteKey(key); }, {"key"})
        .Function("Save", [] { Settings::Get().Save(); });
}
