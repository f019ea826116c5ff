/*
 * Checks the direct readings of the header against values it put there itself and against what the
 * Lua C API reports for them. `CheckLayout` passes seven values of different types to a C closure,
 * so that arguments and upvalue are read from a real call frame, and then has `ReadsTables` try
 * the table lookups. A single difference ends in an `Error`.
 */
#include "engine/script/stack_slots.h"

#include <cmath>
#include <lua.hpp>

#include "engine/base/error.h"

// The division drops the last two digits: 20199 gives 201 and passes, 20200 gives 202 and does
// not.
static_assert(LUAJIT_VERSION_NUM / 100 == 201 && sizeof(void*) == 8,
              "stack_slots.h is written for LuaJIT 2.1 on 64 bits");

namespace engine::slots {
namespace {

/// Whether `Field` reads each key of a table as `lua_rawget` does: numbers, other values, keys set to nil and keys
/// never there, in a table with chains of colliding keys and in one without a hash part.
bool ReadsTables(lua_State* state) {
    lua_newtable(state);
    const int empty = lua_gettop(state);
    lua_newtable(state);
    const int filled = lua_gettop(state);
    constexpr int kKeys = 60;
    // Of the 60 values 15 are strings (1, 5, 9 and so on); the others are numbers from -7 upwards
    // in steps of 1.5, such as -4 for "part 2".
    for (int i = 0; i < kKeys; ++i) {
        lua_pushfstring(state, "part %d", i);
        if (i % 4 == 1) {
            lua_pushliteral(state, "text");
        } else {
            lua_pushnumber(state, i * 1.5 - 7);
        }
        lua_rawset(state, filled);
    }
    // Keys 0, 7, 14 up to 56 lose their values after the table has grown.
    for (int i = 0; i < kKeys; i += 7) {
        lua_pushfstring(state, "part %d", i);
        lua_pushnil(state);
        lua_rawset(state, filled);
    }
    bool same = true;
    // Keys 60 to 119 were never stored, so a lookup must get to the end of its chain without a
    // match.
    for (int i = 0; i < kKeys * 2 && same; ++i) {
        lua_pushfstring(state, "part %d", i);
        const int key = lua_gettop(state);
        lua_pushvalue(state, key);
        lua_rawget(state, filled);
        // The string stays on the stack at `key`, which keeps it alive while `read` holds its
        // address.
        const Key read = KeyOf(At(state, key));
        const Slot found = Field(At(state, filled), read);
        same = IsString(At(state, key)) && !IsString(At(state, filled)) && IsTable(At(state, filled)) &&
               lua_isnil(state, -1) == IsNil(found) && IsString(found) == (lua_type(state, -1) == LUA_TSTRING) &&
               (lua_type(state, -1) != LUA_TNUMBER || AsNumber(found) == lua_tonumber(state, -1)) &&
               IsNil(Field(At(state, empty), read)) && IsNil(Field(At(state, key), read));
        lua_settop(state, filled);
    }
    lua_settop(state, empty - 1);
    return same;
}

}  // namespace

void CheckLayout(lua_State* state) {
    const lua_CFunction compare = [](lua_State* call) {
        // The string has seven characters, so refusing it as a userdata of size 7 shows that the
        // tag is tested as well as the size. The userdata has 7 bytes and must be refused when 8
        // are asked for.
        lua_pushboolean(call, Count(call) == 7 && Number(call, 1) == 1.5 && std::isnan(Number(call, 2)) &&
                                  Number(call, 6) == -7 && Number(call, 7) == 2147483647 && Boolean(call, 4) == 1 &&
                                  Boolean(call, 5) == 0 && Boolean(call, 1) == -1 && Boolean(call, 2) == -1 &&
                                  Boolean(call, 3) == -1 && Boolean(call, 6) == -1 && std::isnan(Number(call, 3)) &&
                                  !Userdata(call, 1, 7) && !Userdata(call, 2, 7) && !Userdata(call, 3, 8) &&
                                  Userdata(call, 3, 7) == lua_touserdata(call, 3) &&
                                  UpvalueUserdata(call) == lua_touserdata(call, lua_upvalueindex(1)));
        return 1;
    };
    lua_newuserdata(state, 1);
    lua_pushcclosure(state, compare, 1);
    lua_pushnumber(state, 1.5);
    lua_pushliteral(state, "seven 7");
    lua_newuserdata(state, 7);
    lua_pushboolean(state, 1);
    lua_pushboolean(state, 0);
    lua_pushinteger(state, -7);
    lua_pushinteger(state, 2147483647);
    lua_call(state, 7, 1);
    // `ReadsTables` relies on `At`, so it runs only once the readings of the stack have proved
    // right.
    if (!lua_toboolean(state, -1) || !ReadsTables(state))
        throw Error("this build of LuaJIT lays out its stack in a way that the host does not know");
    lua_pop(state, 1);
}

}  // namespace engine::slots
