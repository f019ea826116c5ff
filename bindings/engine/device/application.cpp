/*
 * Lets scripts end the program and read and write stored settings. Each function is a thin lambda
 * that fetches the engine's single `Application` or `Settings` object when it is called, so
 * nothing is touched at registration and no state is held here.
 */
#include "engine/device/application.h"

#include "bindings/bindings.h"
#include "engine/device/settings.h"

using namespace engine;

using Key = std::string_view;

// `Key` is here a non-owning view of text, used for setting names and for text values alike. The
// input bindings use the same name for the enum of keyboard keys, so the two would clash if that
// header were included here.
BINDINGS(lua) {
    lua.Static("App", "The running program.")
        .Function(
            "Quit", [](int code) { Application::Get().Quit(code); }, {{"code", 0}},
            "Ends the program after this frame, with the exit code `code` (0 by default); the first call's code "
            "counts.");

    // The getters cannot tell a missing key from a stored value that equals the fallback:
    // `GetInt("score")` gives 0 in both cases. `HasKey` tells them apart, but it ignores the type,
    // so after `SetFloat("score", 2)` it is true while `GetInt("score", 5)` still gives 5.
    lua.Static(
           "Settings",
           "Stored settings: integers, floats and texts by key, kept from one run to the next. Each write reaches "
           "the disk at once and survives a killed process; a write that fails, as on a full disk, is a warning, "
           "and what was set is kept and written later. A key that holds another type reads as absent. A damaged store "
           "is logged and kept aside as \".damaged\", and the settings start empty.")
        .Function(
            "GetInt", [](Key key, int fallback) { return Settings::Get().GetInt(key, fallback); },
            {"key", {"default", 0}}, "The integer stored under `key`, or `default` (0 unless given).")
        .Function(
            "GetFloat", [](Key key, float fallback) { return Settings::Get().GetFloat(key, fallback); },
            {"key", {"default", 0}}, "The float stored under `key`, or `default` (0 unless given).")
        .Function(
            "GetString", [](Key key, Key fallback) { return Settings::Get().GetString(key, fallback); },
            {"key", {"default", ""}}, "The text stored under `key`, or `default` (\"\" unless given).")
        .Function(
            "SetInt", [](Key key, int value) { Settings::Get().SetInt(key, value); }, {"key", "value"},
            "Stores a 32-bit integer under `key`, in place of what was there.")
        .Function(
            "SetFloat", [](Key key, float value) { Settings::Get().SetFloat(key, value); }, {"key", "value"},
            "Stores a float under `key`, in place of what was there.")
        .Function(
            "SetString", [](Key key, Key value) { Settings::Get().SetString(key, value); }, {"key", "value"},
            "Stores a text under `key`, in place of what was there.")
        .Function(
            "HasKey", [](Key key) { return Settings::Get().HasKey(key); }, {"key"},
            "Whether anything is stored under `key`, of whatever type.")
        .Function(
            "DeleteKey", [](Key key) { Settings::Get().DeleteKey(key); }, {"key"},
            "Removes what is stored under `key`; nothing there is no error.")
        .Function(
            "Save", [] { Settings::Get().Save(); }, {},
            "Waits for the disk, so that what was set survives a loss of power as well.");
}
