#include "engine/script/pb/integers.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <lua.hpp>

#include "engine/script/pb/data.h"

namespace engine::pb {
namespace {

/// LuaJIT's type of FFI values, which its headers do not name.
constexpr int kCdataType = 10;

/// The registry key of the function that splits a 64-bit cdata; its address is what counts.
const char kSplitKey = 0;

/// Gives an `int64_t` or `uint64_t` value as the nearest double and its low 32 bits, and nothing for any other value:
/// together they tell all 64 bits. Only the FFI can tell those types from other cdata, so this is Lua. It makes no
/// object, so that no finaliser can run while a caller holds bytes of a buffer. It takes the table of loaded modules,
/// and keeps the `tonumber` of the time it is made, which is when `pb` opens, before scripts could replace it.
constexpr const char kSplitSource[] = R"(
local ffi, bit = (...).ffi, (...).bit
local istype, int64, uint64 = ffi.istype, ffi.typeof("int64_t"), ffi.typeof("uint64_t")
local tobit, tonumber = bit.tobit, tonumber
return function(value)
    if istype(int64, value) or istype(uint64, value) then return tonumber(value), tobit(value) end
end
)";

/// Pushes the function of `kSplitSource`, made on first use; false, with nothing pushed, if it cannot be made.
bool PushSplit(lua_State* lua) {
    const int top = lua_gettop(lua);
    lua_pushlightuserdata(lua, const_cast<char*>(&kSplitKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (lua_isfunction(lua, -1)) return true;
    lua_settop(lua, top);
    if (luaL_loadbuffer(lua, kSplitSource, sizeof kSplitSource - 1, "=[pb]") != 0) {
        lua_settop(lua, top);
        return false;
    }
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    if (lua_pcall(lua, 1, 1, 0) != 0 || !lua_isfunction(lua, -1)) {
        lua_settop(lua, top);
        return false;
    }
    lua_pushlightuserdata(lua, const_cast<char*>(&kSplitKey));
    lua_pushvalue(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    return true;
}

/// A LuaJIT `int64_t` or `uint64_t`, bit for bit; any other cdata is no integer.
IntegerRead FromCdata(lua_State* lua, int index, uint64_t& value) {
    if (!lua_checkstack(lua, 4)) return IntegerRead::NotInteger;
    const int top = lua_gettop(lua);
    if (index < 0 && index > LUA_REGISTRYINDEX) index += top + 1;
    if (!PushSplit(lua)) return IntegerRead::NotInteger;
    lua_pushvalue(lua, index);
    const bool split = lua_pcall(lua, 1, 2, 0) == 0 && lua_type(lua, -2) == LUA_TNUMBER;
    if (split) {
        // The double is within 2^12 of the value, so the high half is the nearest integer to what is left of it.
        const auto low = uint32_t(int32_t(lua_tonumber(lua, -1)));
        const auto high = int64_t(std::round((lua_tonumber(lua, -2) - double(low)) / 4294967296.0));
        value = uint64_t(high) << 32 | low;
    }
    lua_settop(lua, top);
    return split ? IntegerRead::Ok : IntegerRead::NotInteger;
}

/// The `#` form: signs, then decimal or hex digits to the end of the text.
bool ParseText(const char* at, const char* end, uint64_t& value) {
    bool negative = false;
    for (; at < end && (*at == '#' || *at == '+' || *at == '-'); ++at) negative ^= *at == '-';
    const bool hex = end - at >= 2 && at[0] == '0' && (at[1] == 'x' || at[1] == 'X');
    const uint64_t base = hex ? 16 : 10;
    uint64_t result = 0;
    for (at += hex ? 2 : 0; at < end; ++at) {
        const int digit = HexDigitValue(*at);
        if (digit < 0 || uint64_t(digit) >= base) return false;
        result = result * base + uint64_t(digit);
    }
    value = negative ? 0 - result : result;
    return true;
}

}  // namespace

void PrepareIntegers(lua_State* lua) {
    if (!lua_checkstack(lua, 4)) return;
    if (PushSplit(lua)) lua_pop(lua, 1);
}

IntegerRead ReadInteger(lua_State* lua, int index, uint64_t& value) {
    const int type = lua_type(lua, index);
    if (type == LUA_TNUMBER) return NumberToInteger(lua_tonumber(lua, index), value);
    if (type == kCdataType) return FromCdata(lua, index, value);
    if (type != LUA_TSTRING) return IntegerRead::NotInteger;
    // Lua's own reading first, for texts such as "1e3" and " 12 ".
    if (lua_isnumber(lua, index)) return NumberToInteger(lua_tonumber(lua, index), value);
    size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return ParseText(text, text + size, value) ? IntegerRead::Ok : IntegerRead::NotInteger;
}

uint64_t CheckInteger(lua_State* lua, int index) {
    uint64_t value = 0;
    switch (ReadInteger(lua, index, value)) {
        case IntegerRead::Ok: return value;
        case IntegerRead::TooLarge: luaL_error(lua, "%s", kNoIntegerRepresentation); break;
        case IntegerRead::NotInteger:
            if (lua_type(lua, index) == LUA_TSTRING)
                luaL_error(lua, "integer format error: '%s'", lua_tostring(lua, index));
            TypeError(lua, index, "number/string");
    }
    return 0;
}

void PushInteger(lua_State* lua, uint64_t value, bool isSigned, Int64Mode mode) {
    const auto number = int64_t(value);
    const bool fits = isSigned ? number >= -(int64_t(1) << 31) && number <= int64_t(UINT32_MAX) : value <= UINT32_MAX;
    if (fits || mode == Int64Mode::Number) {
        lua_pushnumber(lua, double(number));
        return;
    }
    // A "#" keeps Lua from reading the text back as a number, which would lose digits.
    const bool negative = isSigned && number < 0;
    const uint64_t magnitude = negative ? 0 - value : value;
    char text[32];
    const int size = std::snprintf(text, sizeof text, mode == Int64Mode::String ? "#%s%" PRIu64 : "#%s0x%" PRIX64,
                                   negative ? "-" : "", magnitude);
    lua_pushlstring(lua, text, size_t(size));
}

}  // namespace engine::pb
