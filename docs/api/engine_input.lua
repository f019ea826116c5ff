---@meta
-- Written by mirelake-api; do not edit.

--- The pointer and the keys as they are in this frame. Positions are in screen pixels from the bottom left. The
--- first finger on the screen is also the mouse with its left button, and the left button is the touch of finger 0.
--- The functions that feed input in, as a tour or a test does, take effect in the next frame, like the window's own
--- events; a finger has one phase a frame, and what comes faster waits for the frames after, so that no tap is lost.
---@class Input
---@field touchCount integer # class-wide, read-only; How many fingers are on the screen, with those lifted in this frame.
---@field mousePosition Vec2 # class-wide, read-only; Where the mouse, or the first finger, is: a `Vec2` in screen pixels.
Input = {}

--- The touch at `index`, from 0 in the order in which they began, as three values: its `TouchPhase`, its position (a
--- `Vec2` in screen pixels) and its finger's number. An index out of range is an error.
---@param index integer
---@return TouchPhase, Vec2, integer
function Input.GetTouch(index) end

--- Whether the key is down in this frame.
---@param key Key
---@return boolean
function Input.IsKeyHeld(key) end

--- Whether the key went down in this frame; a key that repeats goes down once.
---@param key Key
---@return boolean
function Input.KeyWentDown(key) end

--- Whether the mouse button is down in this frame.
---@param button MouseButton
---@return boolean
function Input.IsButtonHeld(button) end

--- Puts the finger numbered `finger` (0 by default; a negative one is an error) on the screen at (x, y), in pixels;
--- one that is down already moves there.
---@param x number
---@param y number
---@param finger? integer
function Input.Press(x, y, finger) end

--- Moves a finger that is down to (x, y). For one that is not, it moves the mouse while no finger is down.
---@param x number
---@param y number
---@param finger? integer
function Input.Move(x, y, finger) end

--- Lifts the finger at (x, y); it is listed as `Ended` for one frame.
---@param x number
---@param y number
---@param finger? integer
function Input.Release(x, y, finger) end

--- Takes the finger away where it is, without a release: it is listed as `Canceled` for one frame.
---@param finger? integer
function Input.Cancel(finger) end

--- Turns the mouse wheel by so many notches; y is positive away from the user.
---@param x number
---@param y number
function Input.Scroll(x, y) end

--- Moves the mouse by so much, in tenths of its pixels, as its axes read it, and leaves the pointer where it is.
---@param x number
---@param y number
function Input.MoveAxes(x, y) end

--- Presses a mouse button; the left one puts finger 0 down where the mouse is.
---@param button MouseButton
function Input.PressButton(button) end

--- Lets go of a mouse button; the left one lifts finger 0.
---@param button MouseButton
function Input.ReleaseButton(button) end

--- Presses a key. The text field that has the focus gets it too, unless the input method is composing; pressing it
--- again while it is down is a repeat. `None` does nothing.
---@param key Key
function Input.PressKey(key) end

--- Lets go of a key.
---@param key Key
function Input.ReleaseKey(key) end

--- Types `text` into the text field that has the focus, ending what the input method composes; a byte that is not
--- UTF-8 becomes U+FFFD.
---@param text string
function Input.Type(text) end

--- Sets what the input method is still putting together, which the focused text field shows as not yet typed; ""
--- ends it.
---@param text string
function Input.Compose(text) end

--- A key of the keyboard: the letters `A` to `Z`, the arrows, `Space`, `Return`, `Backspace`, `Delete`, `Tab`,
--- `Escape`, `Home`, `End`, `Shift` and `Control`; `None` is no key.
---@enum Key
Key = {
    None = 0,
    Backspace = 1,
    Delete = 2,
    Tab = 3,
    Return = 4,
    Escape = 5,
    Space = 6,
    Left = 7,
    Right = 8,
    Up = 9,
    Down = 10,
    Home = 11,
    End = 12,
    Shift = 13,
    Control = 14,
    A = 15,
    B = 16,
    C = 17,
    D = 18,
    E = 19,
    F = 20,
    G = 21,
    H = 22,
    I = 23,
    J = 24,
    K = 25,
    L = 26,
    M = 27,
    N = 28,
    O = 29,
    P = 30,
    Q = 31,
    R = 32,
    S = 33,
    T = 34,
    U = 35,
    V = 36,
    W = 37,
    X = 38,
    Y = 39,
    Z = 40,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value Key
---@return Key
function Key.IntToEnum(value) end

--- A mouse button: `Left`, `Right` or `Middle`.
---@enum MouseButton
MouseButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value MouseButton
---@return MouseButton
function MouseButton.IntToEnum(value) end

--- What a finger does in this frame: `Began`, `Moved`, `Stationary`, `Ended` (lifted, and listed for this one frame
--- more) or `Canceled` (taken away without a release).
---@enum TouchPhase
TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value TouchPhase
---@return TouchPhase
function TouchPhase.IntToEnum(value) end
