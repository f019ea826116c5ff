#pragma once

#include <cstdint>

struct lua_State;

/// Integers as scripts give them to `pb` and get them back: numbers, and texts such as "#-0x1F" for what a double
/// cannot hold exactly. Each function takes what it needs as arguments, so none needs a `pb.State`.
namespace engine::pb {

/// How 64-bit values beyond what 32 bits hold are given to scripts (the options `int64_as_*`).
enum class Int64Mode : uint8_t {
    Number,     ///< A double of the signed value, exact up to 2^53.
    String,     ///< "#", an optional "-", decimal digits.
    HexString,  ///< "#", an optional "-", "0x", uppercase hex digits.
};

/// What reading an integer-like value found.
enum class IntegerRead : uint8_t {
    Ok,
    NotInteger,  ///< Neither a number nor a text that reads as one; the caller names the error for its context.
    TooLarge,    ///< A number beyond +-2^63 (or NaN); the error is `kNoIntegerRepresentation` in every context.
};

inline constexpr const char* kNoIntegerRepresentation = "number has no integer representation";

/// The value of a hex digit of either case, or -1.
constexpr int HexDigitValue(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

/// A number as an integer, cut toward zero and wrapped to 64 bits; `TooLarge` beyond +-2^63 and for NaN.
inline IntegerRead NumberToInteger(double number, uint64_t& value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // The comparisons are false for NaN, which has no integer either.
    if (!(number >= -kTwoTo63 && number <= kTwoTo63)) return IntegerRead::TooLarge;
    // 2^63 itself wraps, as its 64 bits say.
    value = number == kTwoTo63 ? uint64_t(1) << 63 : uint64_t(int64_t(number));
    return IntegerRead::Ok;
}

/// Makes what reads LuaJIT's 64-bit integers, as `pb` opens; else it is made when the first is read.
void PrepareIntegers(lua_State* lua);

/// Reads the value at `index` as an integer, wrapped to 64 bits: a number, cut toward zero; a LuaJIT `int64_t` or
/// `uint64_t`, exactly; a text that Lua reads as one; or a text of `#`, `+` and `-` (each `-` flips the sign) and then
/// decimal digits or `0x` and hex digits. An empty text, "#" and "0x" read as 0. Never raises, though a cdata is read
/// by calling Lua.
IntegerRead ReadInteger(lua_State* lua, int index, uint64_t& value);

/// As `ReadInteger`, for an argument whose errors are a text's `integer format error: '<text>'` and anything else's
/// argument error `number/string expected, got <type>`. Raises, so call it only where no destructor is pending.
uint64_t CheckInteger(lua_State* lua, int index);

/// Pushes `value` as its unsigned or signed reading: a number if it lies within -2^31 to 2^32-1, else as `mode` says.
void PushInteger(lua_State* lua, uint64_t value, bool isSigned, Int64Mode mode);

inline void PushUnsigned(lua_State* lua, uint64_t value, Int64Mode mode) { PushInteger(lua, value, false, mode); }
inline void PushSigned(lua_State* lua, int64_t value, Int64Mode mode) { PushInteger(lua, uint64_t(value), true, mode); }

}  // namespace engine::pb
