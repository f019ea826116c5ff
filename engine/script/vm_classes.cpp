// How bound classes get into a VM, and how a script's call gets to the C++ function behind it.

#include <cstring>
#include <lua.hpp>

#include "engine/script/script_value.h"
#include "engine/script/stack_slots.h"
#include "engine/script/vm.h"

namespace engine {
namespace {

int ObjectCount(const BoundMember& member) { return member.kind <= BoundMember::kSetter ? 1 : 0; }

/// The place in the calling script, past the start script's own functions.
std::string CallerPosition(lua_State* state) {
    lua_Debug frame;
    for (int level = 1; lua_getstack(state, level, &frame) && lua_getinfo(state, "Sl", &frame); ++level) {
        if (frame.currentline > 0 && std::strcmp(frame.source, "=[host]") != 0) {
            return fmt::format("{}:{}: ", frame.short_src, frame.currentline);
        }
    }
    return "";
}

void PushFailure(lua_State* state, const BoundMember& member, const Overload* overload, int reading,
                 const char* reason) {
    std::string argument;
    if (const int position = reading - ObjectCount(member); overload && position > 0) {
        if (size_t(position) <= overload->names.size()) {
            argument = fmt::format("argument {} ({}): ", position, overload->names[size_t(position - 1)].name);
        }
    } else if (reading > 0 && member.kind == BoundMember::kMethod) {
        argument = "self: ";
    }
    const std::string name = member.kind == BoundMember::kConstructor ? "()" : '.' + member.name;
    const std::string text =
        fmt::format("{}{}{}: {}{}", CallerPosition(state), member.owner->name, name, argument, reason);
    lua_pushlstring(state, text.data(), text.size());
}

/// Puts the fallbacks in the place of optional arguments that are nil or left out.
void FillIn(lua_State* state, Stack& stack, const BoundMember& member, const Overload& overload) {
    int index = ObjectCount(member);
    for (const Named& parameter : overload.names) {
        if (!lua_isnoneornil(state, ++index) || parameter.fallback.IsNil()) continue;
        if (stack.Top() < index) lua_settop(state, index);
        stack.PushValue(parameter.fallback);
        lua_replace(state, index);
    }
}

const Overload& Choose(lua_State* state, Stack& stack, const BoundMember& member) {
    if (!member.hasFallbacks) {
        for (const auto& overload : member.overloads) {
            if (overload->Fits(stack)) return *overload;
        }
    } else {
        const Values given = member.overloads.size() > 1 ? stack.GetValues(1) : Values();
        for (const auto& overload : member.overloads) {
            FillIn(state, stack, member, *overload);
            if (member.overloads.size() == 1 || overload->Fits(stack)) return *overload;
            lua_settop(state, 0);
            stack.PushValues(given);
        }
    }

    std::string kinds;
    for (const Value& value : stack.GetValues(ObjectCount(member) + 1))
        kinds += (kinds.empty() ? "" : ", ") + value.Kind();
    throw Error("no form of it takes ({})", kinds);
}

/// The upvalue of a bound function.
struct Target {
    const Overload* first;
    Vm* vm;  ///< Beside the member, so that reading it waits for one load less.
    const BoundMember* member;
};

}  // namespace

/// How a script's call gets to the C++ function behind it.
struct Dispatcher {
    template <bool choose>
    static int Dispatch(lua_State* state) {
        const auto& target = *static_cast<const Target*>(slots::UpvalueUserdata(state));
        Vm& vm = *target.vm;
        Stack stack(state, vm);
        const Overload* overload = nullptr;
        const BoundMember& member = *target.member;
        try {
            overload = choose ? &Choose(state, stack, member) : target.first;
            if (const int results = overload->Call(stack); results != Stack::kYield) return results;
        } catch (const ScriptFailure& error) {
            // A script that the member ran failed: the caller hears what, and the log has where.
            LogError("{}", error.what());
            PushFailure(state, member, overload, stack.reading, error.Message().c_str());
            stack.reading = -1;
        } catch (const std::exception& error) {
            PushFailure(state, member, overload, stack.reading, error.what());
            stack.reading = -1;
        }
        // Both leave by unwinding, which must not begin inside the handler.
        if (stack.reading >= 0) return lua_yield(state, 0);
        // The VM takes the thread that a call enters as the running one, and a C function that returns puts its own
        // back, but one that raises need not: if the bound function called scripts, which run on the main thread, a
        // routine would go on with the main thread recorded, and its next trace exit would restore its frames onto the
        // main thread's stack. Entering a protected call here makes this thread the recorded one again.
        lua_rawgeti(state, LUA_REGISTRYINDEX, vm.slots_.protect);
        lua_pushnil(state);
        lua_pcall(state, 1, 0, 0);
        return lua_error(state);
    }
};

void Vm::Install(BoundClass& boundClass) {
    const StackGuard guard(state_);
    Stack stack(state_, *this);
    lua_rawgeti(state_, LUA_REGISTRYINDEX, slots_.defineClass);
    stack.PushText(boundClass.name);
    stack.PushText(boundClass.space);
    stack.PushText(boundClass.base ? boundClass.base->name : "");

    const int firstTable = stack.Top() + 1;
    for (int kind = 0; kind < BoundMember::kKindCount; ++kind) lua_newtable(state_);
    for (BoundMember& member : boundClass.members) {
        member.vm = this;
        new (lua_newuserdata(state_, sizeof(Target))) Target{member.overloads.front().get(), this, &member};
        lua_pushcclosure(state_,
                         member.overloads.size() > 1 || member.hasFallbacks ? Dispatcher::Dispatch<true>
                                                                            : Dispatcher::Dispatch<false>,
                         1);
        lua_setfield(state_, firstTable + member.kind, member.name.c_str());
    }
    if (boundClass.enumeration) {
        for (const auto& [name, number] : boundClass.enumeration->values) {
            stack.PushText(name);
            stack.PushValue(number);
            lua_rawset(state_, firstTable + BoundMember::kFunction);
        }
    }

    if (lua_pcall(state_, 3 + BoundMember::kKindCount, 1, 0) != 0) throw Error("{}", stack.GetText(-1));
    boundClass.metatable = luaL_ref(state_, LUA_REGISTRYINDEX);
}

}  // namespace engine
