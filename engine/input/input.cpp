/*
 * Collects input calls and turns them into the state of one frame. Calls such as Press or SetKey
 * only add a change to queue_; Update drops what belonged to the last frame, lets PumpWindow add
 * the window's events, then applies the queue in order. A change that gives false stays at the
 * front and holds back all behind it until the next Update, so a finger's press and release land
 * in different frames.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine {

bool Input::Update() {
    // Lifted touches go before the queue runs, so that the same finger can begin anew in this
    // frame.
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    buttons_.NextFrame();
    keys_.NextFrame();
    keystrokes_.clear();
    mouseAxes_ = wheel_ = Vec2(0);

    const bool open = PumpWindow();
    while (!queue_.empty() && queue_.front()()) queue_.pop_front();
    return open;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw Error("there is no touch {} among {}", index, TouchCount());
    return touches_[size_t(index)];
}

void Input::Press(Vec2 position, int finger) { QueueTouch(TouchPhase::Began, position, finger); }
void Input::Move(Vec2 position, int finger) { QueueTouch(TouchPhase::Moved, position, finger); }
void Input::Release(Vec2 position, int finger) { QueueTouch(TouchPhase::Ended, position, finger); }
void Input::Cancel(int finger) { QueueTouch(TouchPhase::Canceled, std::nullopt, finger); }

void Input::Scroll(Vec2 notches) {
    Queue([this, notches] { wheel_ += notches; });
}

void Input::MoveAxes(Vec2 axes) {
    Queue([this, axes] { mouseAxes_ += axes; });
}

void Input::SetButton(MouseButton button, bool held) {
    if (button == MouseButton::Left) {
        // Without a position, a new touch begins at mousePosition_ as it is when the change is
        // applied, not when it is queued.
        QueueTouch(held ? TouchPhase::Began : TouchPhase::Ended, std::nullopt, 0);
    } else {
        Queue([this, button, held] { buttons_.Set(button, held); });
    }
}

void Input::SetKey(Key key, bool held) {
    if (key == Key::None) return;
    Queue([this, key, held] {
        // A repeat finds the key held already, so Set records nothing, but it still adds a
        // keystroke.
        keys_.Set(key, held);
        // While it is composing, the keys are the input method's.
        if (held && composition_.empty()) keystrokes_.push_back({key, "", IsHeld(Key::Shift), IsHeld(Key::Control)});
    });
}

void Input::Type(std::string_view text) {
    Queue([this, typed = ValidUtf8(text)] {
        composition_.clear();
        keystrokes_.push_back({Key::None, typed});
    });
}

void Input::Compose(std::string_view text) {
    Queue([this, composed = ValidUtf8(text)] { composition_ = composed; });
}

void Input::Queue(std::function<void()> change) {
    queue_.emplace_back([apply = std::move(change)] {
        apply();
        return true;
    });
}

void Input::QueueTouch(TouchPhase phase, std::optional<Vec2> position, int finger) {
    if (finger < 0) throw Error("fingers are counted from 0, got {}", finger);
    queue_.emplace_back([this, phase, position, finger] { return ApplyTouch(phase, position, finger); });
}

bool Input::ApplyTouch(TouchPhase phase, std::optional<Vec2> position, int finger) {
    auto touch = std::find_if(touches_.begin(), touches_.end(), [&](auto& each) { return each.fingerId == finger; });
    if (touch != touches_.end()) {
        const Vec2 to = position.value_or(touch->position);
        if (phase == TouchPhase::Began && !touch->IsOver()) phase = TouchPhase::Moved;
        if (phase == TouchPhase::Moved && to == touch->position) return true;
        // Moves within a frame merge and their deltas add up: from x 10 to 12 and on to 15 gives
        // 2, then 2 + 15 - 12 = 5. Otherwise a touch that already has its phase for this frame
        // makes the change wait.
        const bool movesOn = phase == TouchPhase::Moved && touch->phase == TouchPhase::Moved;
        if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
        *touch = {finger, phase, to, touch->delta + to - touch->position};
    } else if (phase == TouchPhase::Began) {
        // When the first finger lifts, one that is already down does not take over the mouse; the
        // next to begin does.
        if (!firstFinger_) firstFinger_ = finger;
        touch = touches_.insert(touch, {finger, phase, position.value_or(mousePosition_)});
    } else {
        if (position && !firstFinger_) mousePosition_ = *position;
        return true;
    }

    if (firstFinger_ == finger) {
        mousePosition_ = touch->position;
        buttons_.Set(MouseButton::Left, !touch->IsOver());
        if (touch->IsOver()) firstFinger_.reset();
    }
    return true;
}

}  // namespace engine
