/*
 * Feeds SDL's events into Input's queue and carries the cursor lock, text input and clipboard over
 * to SDL. PumpWindow, which Update calls before it applies the queue, polls the events, converts
 * their positions to pixels from the bottom left and passes them to the same calls that scripts
 * use. Without a real window these methods leave SDL alone and keep just their own state.
 */
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kAxisPerPixel = 0.1f;

// The order matters: SDL gives a null driver name before video is initialised, and a string_view
// must not be made from null.
bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen"; }

Key ToKey(SDL_Keycode code) {
    // Both ranges run from A to Z without a gap, so SDLK_c is Key::A + 2, which is Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},      {SDLK_SPACE, Key::Space},     {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},         {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},        {SDLK_LCTRL, Key::Control},   {SDLK_RCTRL, Key::Control}};
    for (auto [known, key] : kKeys) {
        if (known == code) return key;
    }
    // SetKey drops this, so keys without an entry have no effect.
    return Key::None;
}

/// From fractions of the window, counted from its top left.
Vec2 FromFraction(Uint32 windowId, Vec2 fraction) {
    // Stays zero when the window is gone, which puts the position at the origin.
    glm::ivec2 pixels{0};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

/// From the window's own units, which on a dense display are larger than pixels.
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    // One rather than zero, so that a missing window does not lead to a division by zero.
    glm::ivec2 size{1};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of a unit. In a window 100 units high with 200 pixels, y = 0
    // gives the fraction 0.005, and FromFraction makes that 0.995 * 200 = 199.
    return FromFraction(windowId, (Vec2(x, y) + 0.5f) / Vec2(size));
}

}  // namespace

bool Input::PumpWindow() {
    if (!HasWindow()) return true;
    // SDL starts with text input on, and an input method would then swallow the game's keys.
    if (!takesText_ && SDL_IsTextInputActive()) SDL_StopTextInput();

    // A close does not end the loop; the events behind it are still taken in.
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) hovering_ = false;
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events under this id. The finger events below
                // handle them, so taking both would count them twice.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                hovering_ = true;
                // SDL counts y downwards, hence the minus. A motion of 30 to the right adds 3.
                MoveAxes(Vec2(event.motion.xrel, -event.motion.yrel) * kAxisPerPixel);
                if (!cursorLocked_) Move(FromWindow(event.motion.windowID, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const SDL_MouseButtonEvent& click = event.button;
                if (click.which == SDL_TOUCH_MOUSEID) break;
                const bool held = click.state == SDL_PRESSED;
                if (click.button == SDL_BUTTON_RIGHT) SetButton(MouseButton::Right, held);
                if (click.button == SDL_BUTTON_MIDDLE) SetButton(MouseButton::Middle, held);
                // Queued directly instead of through SetButton, which has no position to give: the
                // click brings its own.
                if (click.button == SDL_BUTTON_LEFT) {
                    const Vec2 position = FromWindow(click.windowID, click.x, click.y);
                    QueueTouch(held ? TouchPhase::Began : TouchPhase::Ended, position, 0);
                }
                break;
            }
            case SDL_MOUSEWHEEL: Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const SDL_TouchFingerEvent& touch = event.tfinger;
                // Trackpads report fingers too, but theirs are not places on the screen.
                if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                // The reverse of SDL_TOUCH_MOUSEID: touches that SDL makes up from the mouse.
                if (touch.touchId == SDL_MOUSE_TOUCHID) break;
                hovering_ = false;
                const Vec2 position = FromFraction(touch.windowID, {touch.x, touch.y});
                const int finger = FingerOf(touch.fingerId);
                if (event.type == SDL_FINGERDOWN) Press(position, finger);
                if (event.type == SDL_FINGERMOTION) Move(position, finger);
                if (event.type == SDL_FINGERUP) {
                    Release(position, finger);
                    // Frees the number at once. A new finger may get it in the same frame; its
                    // press then waits in the queue until the lifted touch has been removed.
                    deviceFingers_[size_t(finger)].reset();
                }
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
                // Cancel only queues, so touches_ does not change under this loop.
                for (const Touch& touch : touches_) Cancel(touch.fingerId);
                deviceFingers_.clear();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: SetKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
            case SDL_TEXTINPUT: Type(event.text.text); break;
            case SDL_TEXTEDITING: Compose(event.edit.text); break;
            default: break;
        }
    }
    return open;
}

/// Devices number their fingers as they please; ours are the lowest numbers that are free.
int Input::FingerOf(int64_t deviceFinger) {
    // Looks for the finger's own number, then for the lowest free one, then adds one. With device
    // fingers 7 and 9 on 0 and 1, lifting 7 lets a new finger 12 take 0, while 9 keeps 1.
    auto slot = std::find(deviceFingers_.begin(), deviceFingers_.end(), deviceFinger);
    if (slot == deviceFingers_.end()) slot = std::find(deviceFingers_.begin(), deviceFingers_.end(), std::nullopt);
    if (slot == deviceFingers_.end()) slot = deviceFingers_.emplace(slot);
    *slot = deviceFinger;
    return int(slot - deviceFingers_.begin());
}

void Input::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    if (HasWindow()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Input::StartTextInput(Rect caret, int screenHeight) {
    takesText_ = true;
    if (!HasWindow()) return;
    // SDL wants the top edge, counted from the top: a caret whose upper edge is at 120 on a screen
    // 1000 high gets y = 880.
    const SDL_Rect area{ToInt(caret.x), ToInt(float(screenHeight) - caret.Max().y), ToInt(caret.width),
                        ToInt(caret.height)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Input::StopTextInput() {
    // SDL itself is stopped by the next PumpWindow. If StartTextInput comes before that, text
    // input stays on without a break.
    takesText_ = false;
    composition_.clear();
}

std::string Input::Clipboard() const {
    if (!HasWindow()) return clipboard_;
    // SDL hands over a copy that the caller has to release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
