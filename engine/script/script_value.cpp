/*
 * Keeps a Lua value usable from C++ by holding it in a registry slot from construction to
 * destruction. Calls, pushes and snapshots all go through that slot, and each first checks the
 * handle to the VM, so they yield nothing or nil once it is gone. Errors thrown by a call stop
 * here, while stack guards undo what the inspecting methods push.
 */
#include "engine/script/script_value.h"

#include <lua.hpp>

#include "engine/script/vm.h"

namespace engine {

ScriptValue::ScriptValue(lua_State* state, int index, Vm& vm)
    : vm_(&vm),
      identity_(lua_topointer(state, index)),
      isFunction_(lua_isfunction(state, index)),
      isTable_(lua_istable(state, index)) {
    // `luaL_ref` pops what it stores, so a copy is pushed and the caller's stack keeps its height.
    lua_pushvalue(state, index);
    slot_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

ScriptValue::~ScriptValue() {
    if (vm_) luaL_unref(vm_->state_, LUA_REGISTRYINDEX, slot_);
}

void ScriptValue::Push(lua_State* state, const Vm& vm) const {
    vm_ == &vm ? lua_rawgeti(state, LUA_REGISTRYINDEX, slot_) : lua_pushnil(state);
}

std::optional<Values> ScriptValue::Call(std::span<const Value> arguments) const {
    if (!vm_) return std::nullopt;
    try {
        return vm_->Call(slot_, arguments);
    } catch (const Error& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
}

void ScriptValue::CallQuietly(std::span<const Value> arguments) const {
    try {
        if (vm_) vm_->Call(slot_, arguments);
    } catch (const Error&) {
        // The caller has asked not to hear of it.
    }
}

std::string ScriptValue::Where() const {
    if (!vm_ || !isFunction_) return "";
    lua_State* state = vm_->state_;
    const StackGuard guard(state);
    Push(state, *vm_);
    lua_Debug info;
    // The `>` makes `lua_getinfo` pop the function. C functions and main chunks have no positive
    // `linedefined`, so they give "".
    if (!lua_getinfo(state, ">S", &info) || info.linedefined <= 0) return "";
    return fmt::format("{}:{}", info.short_src, info.linedefined);
}

Value ScriptValue::Snapshot() const {
    if (!vm_) return {};
    Value snapshot;
    vm_->Protect(vm_->state_, [&](lua_State* state) { snapshot = Snapshot(state); });
    return snapshot;
}

Value ScriptValue::Snapshot(lua_State* state) const {
    const StackGuard guard(state);
    const Stack stack(state, *vm_);
    // The table, the key and the value under `lua_next` sit in these three slots.
    const int table = guard.Base() + 1, key = table + 1, member = table + 2;
    Push(state, *vm_);
    if (!lua_istable(state, table)) return {};

    size_t count = 0;
    const size_t length = lua_objlen(state, table);
    bool isList = true;
    // A list has only whole keys from 1 to `length`, without gaps: keys 1 and 3 with length 3
    // count 2, so they become a map. An empty table is a list.
    for (lua_pushnil(state); isList && lua_next(state, table); lua_pop(state, 1), ++count) {
        const double index = lua_type(state, key) == LUA_TNUMBER ? lua_tonumber(state, key) : 0;
        isList = index >= 1 && index <= double(length) && index == double(size_t(index));
    }
    // Leaving the loop early keeps a key on the stack.
    lua_settop(state, table);

    if (isList && count == length) {
        Values list;
        for (size_t i = 1; i <= length; ++i, lua_pop(state, 1)) {
            lua_rawgeti(state, table, int(i));
            list.push_back(stack.GetValue(key));
        }
        return list;
    }

    Value::Map map;
    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        if (lua_type(state, key) == LUA_TSTRING) {
            map.emplace_back(stack.GetText(key), stack.GetValue(member));
        } else if (lua_type(state, key) == LUA_TNUMBER) {
            // The key is formatted from a copy, since `lua_tolstring` would change it in place and
            // confuse `lua_next`.
            map.emplace_back(fmt::format("{}", lua_tonumber(state, key)), stack.GetValue(member));
        }
    }
    return map;
}

StackGuard::StackGuard(lua_State* state) : state_(state), base_(lua_gettop(state)) {
    if (!lua_checkstack(state, LUA_MINSTACK)) throw Error("the script stack is full");
}

StackGuard::~StackGuard() {
    // While a script error unwinds through here, the stack is the VM's to mend.
    if (lua_gettop(state_) > base_) lua_settop(state_, base_);
}

}  // namespace engine
