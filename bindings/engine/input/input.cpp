#include "engine/input/input.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    lua.Enum<TouchPhase>("TouchPhase");
    lua.Enum<MouseButton>("MouseButton");
    lua.Enum<Key>("Key");

    lua.Static("Input")
        .StaticProperty("touchCount", [] { return Input::Get().TouchCount(); })
        .StaticProperty("mousePosition", [] { return Input::Get().MousePosition(); })
        .Function("GetTouch",
                  [](int index) {
                      const Touch& touch = Input::Get().GetTouch(index);
                      return std::tuple(touch.phase, touch.position, touch.fingerId);
                  },
                  {"index"})
        .Function("IsKeyHeld", [](Key key) { return Input::Get().IsHeld(key); }, {"key"})
        .Function("KeyWentDown", [](Key key) { return Input::Get().WentDown(key); }, {"key"})
        .Function("IsButtonHeld", [](MouseButton button) { return Input::Get().IsHeld(button); }, {"button"})
        .Function("Press",
                  [](float x, float y, int finger) {
                      Input::Get().Press({x, y}, finger);
                  },
                  {"x", "y", {"finger", 0}})
        .Function("Move",
                  [](float x, float y, int finger) {
                      Input::Get().Move({x, y}, finger);
                  },
                  {"x", "y", {"finger", 0}})
        .Function("Release",
                  [](float x, float y, int finger) {
                      Input::Get().Release({x, y}, finger);
                  },
                  {"x", "y", {"finger", 0}})
        .Function("Cancel", [](int finger) { Input::Get().Cancel(finger); }, {{"finger", 0}})
        .Function("Scroll",
                  [](float x, float y) {
                      Input::Get().Scroll({x, y});
                  },
                  {"x", "y"})
        .Function("MoveAxes",
                  [](float x, float y) {
                      Input::Get().MoveAxes({x, y});
                  },
                  {"x", "y"})
        .Function("PressButton", [](MouseButton button) { Input::Get().SetButton(button, true); }, {"button"})
        .Function("ReleaseButton", [](MouseButton button) { Input::Get().SetButton(button, false); }, {"button"})
        .Function("PressKey", [](Key key) { Input::Get().SetKey(key, true); }, {"key"})
        .Function("ReleaseKey", [](Key key) { Input::Get().SetKey(key, false); }, {"key"})
        .Function("Type", [](std::string_view text) { Input::Get().Type(text); }, {"text"})
        .Function("Compose", [](std::string_view text) { Input::Get().Compose(text); }, {"text"});
}
