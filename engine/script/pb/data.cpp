#include "engine/script/pb/data.h"

#include <algorithm>
#include <cstdarg>
#include <lua.hpp>

#include "engine/script/pb/integers.h"
#include "engine/script/pb/modules.h"
#include "engine/script/pb/slice.h"

namespace engine::pb {
namespace {

/// The full userdata at `index` if its metatable is the one registered as `type`. Light userdata, whose metatable is
/// shared by every pointer, never passes.
void* TestUserdata(lua_State* lua, int index, const char* type) {
    return lua_type(lua, index) == LUA_TUSERDATA ? luaL_testudata(lua, index, type) : nullptr;
}

/// The data at 1 and its range `i, j` at 2 and 3, cut as `string.sub` cuts; the bytes stay valid while the value
/// pushed stays on the stack.
std::string_view RangeOfData(lua_State* lua) {
    const lua_Integer first = luaL_optinteger(lua, 2, 1), last = luaL_optinteger(lua, 3, -1);
    lua_settop(lua, 3);
    const std::string_view bytes = CheckStableData(lua, 1);
    const auto [start, end] = SubRange(first, last, bytes.size());
    return bytes.substr(start, end - start);
}

}  // namespace

bool ToData(lua_State* lua, int index, std::string_view& bytes) {
    if (lua_type(lua, index) == LUA_TSTRING) {
        size_t size = 0;
        const char* text = lua_tolstring(lua, index, &size);
        bytes = {text, size};
        return true;
    }
    if (const std::string* buffer = TestBuffer(lua, index)) {
        bytes = *buffer;
        return true;
    }
    if (const Slice* slice = TestSlice(lua, index)) {
        bytes = slice->Left();
        return true;
    }
    return false;
}

std::string_view CheckData(lua_State* lua, int index) {
    std::string_view bytes;
    if (!ToData(lua, index, bytes)) TypeError(lua, index, "string/buffer/slice");
    return bytes;
}

std::string_view CheckStableData(lua_State* lua, int index) {
    const std::string_view bytes = CheckData(lua, index);
    if (TestBuffer(lua, index)) {
        lua_pushlstring(lua, bytes.data(), bytes.size());
        return {lua_tostring(lua, -1), bytes.size()};
    }
    if (TestSlice(lua, index)) {
        PushSource(lua, index);
    } else {
        lua_pushvalue(lua, index);
    }
    return bytes;
}

std::string* TestBuffer(lua_State* lua, int index) {
    return static_cast<std::string*>(TestUserdata(lua, index, kBufferType));
}

Slice* TestSlice(lua_State* lua, int index) { return static_cast<Slice*>(TestUserdata(lua, index, kSliceType)); }

const char* CheckPointer(lua_State* lua, int index) {
    const void* pointer = lua_touserdata(lua, index);
    if (!pointer) TypeError(lua, index, "userdata");
    return static_cast<const char*>(pointer);
}

std::pair<size_t, size_t> SubRange(int64_t first, int64_t last, size_t size) {
    const auto length = int64_t(size);
    if (first < 0) first = std::max<int64_t>(length + first + 1, 1);
    first = std::clamp<int64_t>(first, 1, length + 1);
    if (last < 0) last += length + 1;
    last = std::min(last, length);
    return {size_t(first - 1), size_t(std::max(last, first - 1))};
}

void PushTypeModule(lua_State* lua, const char* type, const luaL_Reg* functions, int (*make)(lua_State*)) {
    if (!luaL_newmetatable(lua, type)) return;
    luaL_setfuncs(lua, functions, 0);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, make);
    lua_setfield(lua, -2, "__call");
    lua_setmetatable(lua, -2);
}

void BadArgument(lua_State* lua, int index, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const char* message = lua_pushvfstring(lua, format, arguments);
    va_end(arguments);
    luaL_argerror(lua, index, message);
    __builtin_unreachable();
}

void TypeError(lua_State* lua, int index, const char* expected) {
    BadArgument(lua, index, "%s expected, got %s", expected, luaL_typename(lua, index));
}

int ToHex(lua_State* lua) {
    const std::string_view bytes = RangeOfData(lua);
    constexpr char kDigits[] = "0123456789ABCDEF";
    luaL_Buffer text;
    luaL_buffinit(lua, &text);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) luaL_addchar(&text, ' ');
        luaL_addchar(&text, kDigits[uint8_t(bytes[i]) >> 4]);
        luaL_addchar(&text, kDigits[uint8_t(bytes[i]) & 15]);
    }
    luaL_pushresult(&text);
    return 1;
}

int FromHex(lua_State* lua) {
    const std::string_view text = RangeOfData(lua);
    luaL_Buffer bytes;
    luaL_buffinit(lua, &bytes);
    int high = -1;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            luaL_addchar(&bytes, char(high << 4 | digit));
            high = -1;
        }
    }
    luaL_pushresult(&bytes);
    return 1;
}

int Result(lua_State* lua) {
    const std::string_view bytes = RangeOfData(lua);
    lua_pushlstring(lua, bytes.data(), bytes.size());
    return 1;
}

int UnsafeToUserdata(lua_State* lua) {
    std::string_view bytes;
    const bool isData = ToData(lua, 1, bytes);
    lua_pushlightuserdata(lua, isData ? const_cast<char*>(bytes.data()) : nullptr);
    lua_pushinteger(lua, isData ? lua_Integer(bytes.size()) : 0);
    return 2;
}

}  // namespace engine::pb
