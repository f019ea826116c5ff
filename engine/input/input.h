#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/base/values/enum_names.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)
enum class MouseButton { Left, Right, Middle };
ENGINE_ENUM(MouseButton, Left, Right, Middle)

// clang-format off
enum class Key {
    None, Backspace, Delete, Tab, Return, Escape, Space, Left, Right, Up, Down, Home, End, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
ENGINE_ENUM(Key, None, Backspace, Delete, Tab, Return, Escape, Space, Left, Right, Up, Down, Home, End, Shift, Control,
            A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)
// clang-format on

/// A finger on the screen. It is still listed in the frame in which it is lifted.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the frame before.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What an editor of text is to act on: a key that went down or repeats, or else typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false, control = false;
};

/// Pointer and keys as they are in this frame. Positions are in screen pixels, from the bottom left.
///
/// The left mouse button is also the touch of finger 0, and the first finger on the screen is also the mouse with its
/// left button. A finger has one phase in a frame: what follows too fast waits, so no tap is ever lost.
class Input : public Service<Input> {
public:
    /// The frame's step: takes in the window's events and what was queued. False once the window has been closed.
    bool Update();

    /// In the order in which they began.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return int(touches_.size()); }
    /// Counted from 0. Throws `Error` out of range.
    const Touch& GetTouch(int index) const;

    Vec2 MousePosition() const { return mousePosition_; }
    /// Whether there is a real mouse over the window, which can point at things without pressing.
    bool IsMouseHovering() const { return hovering_; }
    /// How far the mouse has moved in this frame, in tenths of its pixels; also while the cursor is locked.
    Vec2 MouseAxes() const { return mouseAxes_; }
    /// In notches; y is positive away from the user.
    Vec2 Wheel() const { return wheel_; }
    /// A locked cursor is hidden and stays where it is.
    void SetCursorLocked(bool locked);

    bool IsHeld(MouseButton button) const { return buttons_.held.contains(button); }
    bool WentDown(MouseButton button) const { return buttons_.down.contains(button); }
    bool WentUp(MouseButton button) const { return buttons_.up.contains(button); }
    bool IsHeld(Key key) const { return keys_.held.contains(key); }
    bool WentDown(Key key) const { return keys_.down.contains(key); }
    bool WentUp(Key key) const { return keys_.up.contains(key); }

    const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }
    /// What the input method is still putting together.
    const std::string& Composition() const { return composition_; }
    /// Turns the input method or on-screen keyboard on, or moves its list of candidates to the caret.
    void StartTextInput(Rect caret, int screenHeight);
    void StopTextInput();
    /// The desktop's, or without a window one of the host's own.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    // The window and scripted tours both come in through these. They take effect in the next frame.
    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);
    void Cancel(int finger = 0);
    void Scroll(Vec2 notches);
    void SetButton(MouseButton button, bool held);
    void SetKey(Key key, bool held);
    void MoveAxes(Vec2 axes);
    void Type(std::string_view text);
    void Compose(std::string_view text);

private:
    template <class Switch>
    struct Switches {
        std::set<Switch> held, down, up;

        void Set(Switch which, bool isHeld) {
            if (isHeld ? held.insert(which).second : held.erase(which) > 0) (isHeld ? down : up).insert(which);
        }
        void NextFrame() {
            down.clear();
            up.clear();
        }
    };

    bool PumpWindow();
    int FingerOf(int64_t deviceFinger);
    void Queue(std::function<void()> change);
    void QueueTouch(TouchPhase phase, std::optional<Vec2> position, int finger);
    bool ApplyTouch(TouchPhase phase, std::optional<Vec2> position, int finger);

    std::deque<std::function<bool()>> queue_;  ///< One that gives false has to wait for the next frame.
    std::vector<Touch> touches_;
    std::optional<int> firstFinger_;
    std::vector<std::optional<int64_t>> deviceFingers_;
    Switches<MouseButton> buttons_;
    Switches<Key> keys_;
    Vec2 mousePosition_{0}, mouseAxes_{0}, wheel_{0};
    std::vector<Keystroke> keystrokes_;
    std::string composition_, clipboard_;
    bool hovering_ = false, cursorLocked_ = false, takesText_ = false;
};

}  // namespace engine
