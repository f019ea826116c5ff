---@meta
-- Written by mirelake-api; do not edit.

---@class Input
---@field touchCount integer # class-wide, read-only
---@field mousePosition Vec2 # class-wide, read-only
Input = {}

---@param index integer
---@return TouchPhase, Vec2, integer
function Input.GetTouch(index) end

---@param key Key
---@return boolean
function Input.IsKeyHeld(key) end

---@param key Key
---@return boolean
function Input.KeyWentDown(key) end

---@param button MouseButton
---@return boolean
function Input.IsButtonHeld(button) end

---@param x number
---@param y number
---@param finger? integer
function Input.Press(x, y, finger) end

---@param x number
---@param y number
---@param finger? integer
function Input.Move(x, y, finger) end

---@param x number
---@param y number
---@param finger? integer
function Input.Release(x, y, finger) end

---@param finger? integer
function Input.Cancel(finger) end

---@param x number
---@param y number
function Input.Scroll(x, y) end

---@param x number
---@param y number
function Input.MoveAxes(x, y) end

---@param button MouseButton
function Input.PressButton(button) end

---@param button MouseButton
function Input.ReleaseButton(button) end

---@param key Key
function Input.PressKey(key) end

---@param key Key
function Input.ReleaseKey(key) end

---@param text string
function Input.Type(text) end

---@param text string
function Input.Compose(text) end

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
