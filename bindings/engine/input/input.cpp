/*
 * Lets scripts read the fingers, mouse and keys of the current frame, and feed in input of their
 * own. Both sides go through the engine's single `Input` object: the feeding functions hand events
 * to it, and the reading functions show their effect from the next frame on. A script that feeds
 * input and reads it back at once therefore still sees the old state.
 */
#include "engine/input/input.h"

#include "bindings/bindings.h"

using namespace engine;

BINDINGS(lua) {
    lua.Enum<TouchPhase>("TouchPhase",
                         "What a finger does in this frame: `Began`, `Moved`, `Stationary`, `Ended` (lifted, and "
                         "listed for this one frame more) or `Canceled` (taken away without a release).");
    lua.Enum<MouseButton>("MouseButton", "A mouse button: `Left`, `Right` or `Middle`.");
    // `PressKey` and `ReleaseKey` set the same key to down and up, so a script that presses a key
    // has to release it as well, or `IsKeyHeld` stays true.
    lua.Enum<Key>("Key",
                  "A key of the keyboard: the letters `A` to `Z`, the arrows, `Space`, `Return`, `Backspace`, "
                  "`Delete`, `Tab`, `Escape`, `Home`, `End`, `Shift` and `Control`; `None` is no key.");

    // `touchCount` and `GetTouch` belong together: with a count of 2 the valid indexes are 0 and
    // 1. An index is a place in this frame's list and may change once an earlier finger has gone,
    // so a script that follows one finger should compare the finger's number instead. Keys and
    // mouse buttons share overloaded functions in C++, and get separate names here.
    lua.Static("Input",
               "The pointer and the keys as they are in this frame. Positions are in screen pixels from the bottom "
               "left. The first finger on the screen is also the mouse with its left button, and the left button is "
               "the touch of finger 0. The functions that feed input in, as a tour or a test does, take effect in the "
               "next frame, like the window's own events; a finger has one phase a frame, and what comes faster waits "
               "for the frames after, so that no tap is lost.")
        .StaticProperty(
            "touchCount", [] { return Input::Get().TouchCount(); },
            "How many fingers are on the screen, with those lifted in this frame.")
        .StaticProperty(
            "mousePosition", [] { return Input::Get().MousePosition(); },
            "Where the mouse, or the first finger, is: a `Vec2` in screen pixels.")
        .Function(
            "GetTouch",
            [](int index) {
                // The reference avoids a copy of the whole touch. It does not outlive the call,
                // since the tuple below holds its values by copy.
                const Touch& touch = Input::Get().GetTouch(index);
                // The order here is the order in which a script receives the values, as in `local
                // phase, position, finger = Input.GetTouch(0)`; changing it breaks such callers
                // without an error at this end.
                return std::tuple(touch.phase, touch.position, touch.fingerId);
            },
            {"index"},
            "The touch at `index`, from 0 in the order in which they began, as three values: its `TouchPhase`, its "
            "position (a `Vec2` in screen pixels) and its finger's number. An index out of range is an error.")
        .Function(
            "IsKeyHeld", [](Key key) { return Input::Get().IsHeld(key); }, {"key"},
            "Whether the key is down in this frame.")
        .Function(
            "KeyWentDown", [](Key key) { return Input::Get().WentDown(key); }, {"key"},
            "Whether the key went down in this frame; a key that repeats goes down once.")
        .Function(
            "IsButtonHeld", [](MouseButton button) { return Input::Get().IsHeld(button); }, {"button"},
            "Whether the mouse button is down in this frame.")
        .Function(
            "Press",
            [](float x, float y, int finger) {
                // The position comes as two numbers, not as the `Vec2` that `GetTouch` returns, so
                // a script that replays a touch has to split it. A `Press` and a `Release` made in
                // the same frame 5 show as `Began` in frame 6 and `Ended` in frame 7.
                Input::Get().Press({x, y}, finger);
            },
            {"x", "y", {"finger", 0}},
            "Puts the finger numbered `finger` (0 by default; a negative one is an error) on the screen at (x, y), "
            "in pixels; one that is down already moves there.")
        .Function(
            "Move",
            [](float x, float y, int finger) {
                // The same call serves for dragging and for hovering: with finger 0 down it drags
                // that finger, and with no finger down it moves just the mouse.
                Input::Get().Move({x, y}, finger);
            },
            {"x", "y", {"finger", 0}},
            "Moves a finger that is down to (x, y). For one that is not, it moves the mouse while no finger is down.")
        .Function(
            "Release",
            [](float x, float y, int finger) {
                // The lift has a place of its own, so a finger can end somewhere other than where
                // it last moved. `Cancel` takes no position for the opposite reason: the finger
                // ends where it is.
                Input::Get().Release({x, y}, finger);
            },
            {"x", "y", {"finger", 0}}, "Lifts the finger at (x, y); it is listed as `Ended` for one frame.")
        .Function(
            "Cancel", [](int finger) { Input::Get().Cancel(finger); }, {{"finger", 0}},
            "Takes the finger away where it is, without a release: it is listed as `Canceled` for one frame.")
        .Function(
            "Scroll",
            [](float x, float y) {
                // Both directions go in one call; (0, -1) is one notch towards the user, with no
                // sideways turn.
                Input::Get().Scroll({x, y});
            },
            {"x", "y"}, "Turns the mouse wheel by so many notches; y is positive away from the user.")
        .Function(
            "MoveAxes",
            [](float x, float y) {
                // This is a relative movement, where `Move` takes a place on the screen. It suits
                // scripts that read the mouse's axes, as for turning a view, and a script that
                // needs the pointer moved as well has to call `Move` too.
                Input::Get().MoveAxes({x, y});
            },
            {"x", "y"},
            "Moves the mouse by so much, in tenths of its pixels, as its axes read it, and leaves the pointer where "
            "it is.")
        .Function(
            "PressButton", [](MouseButton button) { Input::Get().SetButton(button, true); }, {"button"},
            "Presses a mouse button; the left one puts finger 0 down where the mouse is.")
        .Function(
            "ReleaseButton", [](MouseButton button) { Input::Get().SetButton(button, false); }, {"button"},
            "Lets go of a mouse button; the left one lifts finger 0.")
        .Function(
            "PressKey", [](Key key) { Input::Get().SetKey(key, true); }, {"key"},
            "Presses a key. The text field that has the focus gets it too, unless the input method is composing; "
            "pressing it again while it is down is a repeat. `None` does nothing.")
        .Function(
            "ReleaseKey", [](Key key) { Input::Get().SetKey(key, false); }, {"key"}, "Lets go of a key.")
        .Function(
            "Type", [](std::string_view text) { Input::Get().Type(text); }, {"text"},
            "Types `text` into the text field that has the focus, ending what the input method composes; a byte "
            "that is not UTF-8 becomes U+FFFD.")
        .Function(
            "Compose", [](std::string_view text) { Input::Get().Compose(text); }, {"text"},
            "Sets what the input method is still putting together, which the focused text field shows as not yet "
            "typed; \"\" ends it.");
}
