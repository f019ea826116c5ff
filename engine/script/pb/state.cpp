#include "engine/script/pb/state.h"

#include <lua.hpp>
#include <mutex>

#include "engine/script/pb/codec.h"
#include "engine/script/pb/database.h"

namespace engine::pb {
namespace {

/// The registry key of the current state; its address is what counts.
const char kCurrentKey = 0;

constexpr const char* kStateType = "pb.State";

std::mutex globalMutex;
/// The database of the last successful load in any VM of the process.
std::shared_ptr<Database> global;

int Collect(lua_State* lua) {
    if (auto* state = static_cast<State*>(luaL_checkudata(lua, 1, kStateType))) state->~State();
    return 0;
}

/// `s:setdefault()`, the same as `pb.state(s)`.
int SetDefault(lua_State* lua) {
    luaL_checkudata(lua, 1, kStateType);
    PushCurrentState(lua);
    lua_pushlightuserdata(lua, const_cast<char*>(&kCurrentKey));
    lua_pushvalue(lua, 1);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    return 1;
}

}  // namespace

State::State() : database(std::make_shared<Database>()) {}
State::~State() = default;

std::shared_ptr<Database> State::Types() const {
    if (useGlobal) {
        std::lock_guard lock(globalMutex);
        if (global) return global;
    }
    return database;
}

void State::Publish() const {
    std::lock_guard lock(globalMutex);
    global = database;
}

bool State::HasGlobal() {
    std::lock_guard lock(globalMutex);
    return global != nullptr;
}

State* TestState(lua_State* lua, int index) { return static_cast<State*>(luaL_testudata(lua, index, kStateType)); }

static State& NewState(lua_State* lua) {
    auto* state = new (lua_newuserdata(lua, sizeof(State))) State();
    if (luaL_newmetatable(lua, kStateType)) {
        lua_pushcfunction(lua, Collect);
        lua_setfield(lua, -2, "__gc");
        lua_createtable(lua, 0, 1);
        lua_pushcfunction(lua, SetDefault);
        lua_setfield(lua, -2, "setdefault");
        lua_setfield(lua, -2, "__index");
    }
    lua_setmetatable(lua, -2);
    ResetEnvironment(lua, -1);
    return *state;
}

void ResetEnvironment(lua_State* lua, int index) {
    index = index < 0 ? lua_gettop(lua) + index + 1 : index;
    lua_createtable(lua, kMapMeta, 0);
    for (int slot : {kDecodeHooks, kEncodeHooks, kDefaults}) {
        lua_newtable(lua);
        lua_rawseti(lua, -2, slot);
    }
    lua_setfenv(lua, index);
}

State& PushCurrentState(lua_State* lua) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kCurrentKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (State* state = TestState(lua, -1)) return *state;
    lua_pop(lua, 1);
    State& state = NewState(lua);
    lua_pushlightuserdata(lua, const_cast<char*>(&kCurrentKey));
    lua_pushvalue(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    return state;
}

State& CurrentState(lua_State* lua) {
    State& state = PushCurrentState(lua);
    // The registry keeps it.
    lua_pop(lua, 1);
    return state;
}

void SetCurrentState(lua_State* lua, int index) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kCurrentKey));
    lua_pushvalue(lua, index);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

Context::Context(lua_State* lua, State& state, int stateIndex)
    : lua(lua), state(state), options(state.options), database(state.Types()) {
    lua_getfenv(lua, stateIndex);
    const int environment = lua_gettop(lua);
    const auto slot = [&](int key, bool wanted) {
        if (!wanted) return 0;
        lua_rawgeti(lua, environment, key);
        return lua_isnil(lua, -1) ? 0 : lua_gettop(lua);
    };
    decodeHooks = slot(kDecodeHooks, options.decodeHooks);
    encodeHooks = slot(kEncodeHooks, options.encodeHooks);
    defaults = slot(kDefaults, true);
    arrayMeta = slot(kArrayMeta, true);
    mapMeta = slot(kMapMeta, true);
}

bool Context::PushHook(int hooks, const Type& type) const {
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    lua_rawget(lua, hooks);
    if (lua_isfunction(lua, -1)) return true;
    lua_pop(lua, 1);
    return false;
}

}  // namespace engine::pb
