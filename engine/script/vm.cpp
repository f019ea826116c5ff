/*
 * Sets up a Lua state with its modules, start script and bound classes, and carries calls from the
 * host into it. `Protect` runs a piece of work inside a protected call and brings Lua errors and
 * C++ exceptions out as C++ exceptions; `Call` builds on it to run functions that the start script
 * defined, found through `slots_`. A routine is a Lua thread that `Drive` resumes through
 * `ResumeThread`, awaiting between two steps what `yield_` holds. `depth_` is shared by calls,
 * resumes and collections, and limits how deep they nest.
 */
#include "engine/script/vm.h"

#include <lua.hpp>

#include "engine/base/embedded_files.h"
#include "engine/script/pb/module.h"
#include "engine/script/script_value.h"
#include "engine/script/stack_slots.h"

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace engine {
namespace {

// Calls from the host into scripts into the host use the C stack, which the VM does not watch.
constexpr int kMaxDepth = 100;

class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) {
        // Thrown before the increment, because the destructor does not run for an object whose
        // constructor throws. At a depth of 99 one more is let in; at 100 none is.
        if (depth >= kMaxDepth)
            throw Error("calls between scripts and the host are nested more than {} deep", kMaxDepth);
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

std::string TopAsText(lua_State* state) {
    size_t size = 0;
    // Taking the size keeps zero bytes inside the text. The value stays on the stack, and a number
    // there is turned into a string in place.
    const char* text = lua_tolstring(state, -1, &size);
    return text ? std::string(text, size) : "an error without a message";
}

int PrintLine(lua_State* state) {
    Print(TopAsText(state));
    return 0;
}

/// The VM runs a failing finaliser in a protected call of its own and hands the error here.
int LogFinaliserError(lua_State* state) {
    LogError("a finaliser failed: {}",
             lua_type(state, -1) == LUA_TSTRING ? TopAsText(state) : "an error without a message");
    return 0;
}

// Lives in the frame of `Protect` and reaches `RunProtected` as a light userdata, so it is valid
// just for the length of that one call.
struct Protected {
    void (*run)(void* context, lua_State* state);
    void* context;
    std::exception_ptr failure;
};

/// Without work, it only makes its thread the VM's running one, which entering a protected call does.
int RunProtected(lua_State* state) {
    auto* work = static_cast<Protected*>(lua_touserdata(state, 1));
    if (!work) return 0;
    // The work starts on an empty stack, so it can count on its first push being at index 1, as
    // `Call` does for its handler.
    lua_settop(state, 0);
    try {
        work->run(work->context, state);
    } catch (...) {
        work->failure = std::current_exception();
    }
    return 0;
}

}  // namespace

ENGINE_COMPONENT(ScriptLooper);

Vm::Vm(Binder binder, Component& routineDriver)
    : binder_(std::move(binder)), routineDriver_(&routineDriver), state_(luaL_newstate()) {
    if (!state_) throw Error("no memory for the Lua state");
    try {
        lua_pushcfunction(state_, RunProtected);
        // Must come before the first `Protect`, which fetches `RunProtected` through this slot.
        slots_.protect = luaL_ref(state_, LUA_REGISTRYINDEX);
        Protect(state_, [this](lua_State*) {
            slots::CheckLayout(state_);
            luaL_openlibs(state_);
            OpenModules();
            RunStartScript();
            // `Install` calls the start script's `defineClass`, so it has to wait until
            // `RunStartScript` has filled `slots_`.
            for (BoundClass* boundClass : binder_.Finish()) Install(*boundClass);
            lua_getglobal(state_, "jit");
            lua_getfield(state_, -1, "attach");
            lua_pushcfunction(state_, LogFinaliserError);
            lua_pushliteral(state_, "errfin");
            lua_call(state_, 2, 0);
        });
        lua_settop(state_, 0);
    } catch (const std::exception&) {
        // The destructor does not run when the constructor throws, so the state is closed here.
        lua_close(state_);
        throw;
    }
}

// The members outlive this body, so finalisers that run during the closing still find `binder_`,
// whose overloads the bound functions point to.
Vm::~Vm() { lua_close(state_); }

const char* Vm::Version() { return LUAJIT_VERSION; }

void Vm::Close() { Retire(); }

void Vm::OpenModules() {
    const luaL_Reg modules[] = {{"pb", pb::Open},         {"lpeg", luaopen_lpeg},
                                {"bit", luaopen_bit},     {"socket.core", luaopen_socket_core},
                                {"cjson", luaopen_cjson}, {"cjson.safe", luaopen_cjson_safe}};
    // `require` looks in this table first, so a module stored here under its name is found without
    // a search. Each opener gets its name as the argument and the VM as its upvalue.
    lua_getfield(state_, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : modules) {
        lua_pushlightuserdata(state_, this);
        lua_pushcclosure(state_, open, 1);
        lua_pushstring(state_, name);
        if (lua_pcall(state_, 1, 1, 0) != 0) throw Error("cannot open {}: {}", name, TopAsText(state_));
        lua_setfield(state_, -2, name);
    }
}

void Vm::RunStartScript() {
    const auto load = [this](const char* path, const char* chunkName) {
        const std::string_view source = EmbeddedFile(path).value();
        if (luaL_loadbuffer(state_, source.data(), source.size(), chunkName) != 0) throw Error("{}", TopAsText(state_));
    };
    // The "=" makes Lua show the rest of the name as it stands. `CallerPosition` compares with
    // "=[host]" to pass over these functions, so the two must change together.
    load("engine/script/lua/start.lua", "=[host]");
    load("engine/script/lua/math_types.lua", "=[math]");
    // The start chunk gets four arguments: the math chunk, compiled but not yet run, then
    // `PrintLine`, `ReadScript` and `Stack::CollectBox`. Their order is part of what start.lua
    // expects.
    lua_pushcfunction(state_, PrintLine);
    for (lua_CFunction function : {ReadScript, Stack::CollectBox}) {
        lua_pushlightuserdata(state_, this);
        lua_pushcclosure(state_, function, 1);
    }
    if (lua_pcall(state_, 4, 1, 0) != 0) throw Error("{}", TopAsText(state_));

    const auto keep = [this](const char* name) {
        lua_getfield(state_, -1, name);
        // `luaL_ref` pops the field, which leaves the start script's result on top for the next
        // name.
        return luaL_ref(state_, LUA_REGISTRYINDEX);
    };
    // The order must be that of the fields of `Slots`; a braced list is evaluated from left to
    // right. `protect` is passed along because the assignment replaces the whole struct.
    slots_ = {slots_.protect,     keep("objects"), keep("lists"),       keep("Vec2"),         keep("Vec3"),
              keep("Quat"),       keep("Color"),   keep("joinInteger"), keep("splitInteger"), keep("defineClass"),
              keep("classTable"), keep("lookup"),  keep("run"),         keep("runText"),      keep("describeError")};
}

int Vm::ReadScript(lua_State* state) {
    Vm& vm = *static_cast<Vm*>(lua_touserdata(state, lua_upvalueindex(1)));
    Stack stack(state, vm);
    try {
        if (!vm.loader_) throw Error("the scripts have not been started");
        return stack.Push(vm.loader_(std::string(stack.GetText(1))));
    } catch (const std::exception& error) {
        stack.PushText(error.what());
    }
    // Raised only after the handler has ended and the exception is gone; the text is already on
    // the Lua stack.
    return lua_error(state);
}

void Vm::Protect(lua_State* state, void (*run)(void* context, lua_State* state), void* context) {
    Protected work{run, context, nullptr};
    const StackGuard guard(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, slots_.protect);
    lua_pushlightuserdata(state, &work);
    // A nonzero status is an error that Lua raised, of which only the text is kept. An exception
    // recorded by `RunProtected` arrives with status 0 and is rethrown as the type it was.
    if (lua_pcall(state, 1, 0, 0) != 0) throw Error("{}", TopAsText(state));
    if (work.failure) std::rethrow_exception(work.failure);
}

Values Vm::Call(int functionSlot, std::span<const Value> arguments) {
    const Nesting nesting(depth_);
    Values results;
    // The outcome is copied out of the Lua stack here, and `ScriptFailure` is thrown only once
    // `Protect` has returned.
    std::optional<std::string> failure;
    Protect(state_, [&](lua_State* state) {
        constexpr int kHandler = 1;
        Stack stack(state, *this);
        lua_rawgeti(state, LUA_REGISTRYINDEX, slots_.describeError);
        lua_rawgeti(state, LUA_REGISTRYINDEX, functionSlot);
        if (lua_pcall(state, stack.PushValues(arguments), LUA_MULTRET, kHandler) != 0) {
            failure = TopAsText(state);
        } else {
            // The results take the place of the function and its arguments, so they start right
            // above the handler, at index 2.
            results = stack.GetValues(kHandler + 1);
        }
    });
    if (failure) {
        // The handler appends the traceback to the error's text.
        const size_t traceback = failure->rfind("\nstack traceback:");
        throw ScriptFailure(failure->substr(0, traceback), *failure);
    }
    return results;
}

Values Vm::Run(const std::string& name) { return Call(slots_.run, Values{name}); }

Values Vm::RunText(std::string_view source, const std::string& name) {
    return Call(slots_.runText, Values{source, name});
}

Value Vm::Lookup(std::string_view dottedName) {
    const Value name(dottedName);
    return Call(slots_.lookup, {&name, 1}).at(0);
}

Value Vm::ClassTable(std::string_view name) { return Call(slots_.classTable, Values{name}).at(0); }

Event<>& Vm::LoopEvent(std::string_view name) {
    if (name == "update") return update;
    if (name == "lateUpdate") return lateUpdate;
    if (name == "fixedUpdate") return fixedUpdate;
    throw Error("there is no event \"{}\"; there are \"update\", \"lateUpdate\" and \"fixedUpdate\"", name);
}

void Vm::CollectGarbage() {
    // Protected, because a finaliser may fail.
    const StackGuard guard(state_);
    const Nesting nesting(depth_);
    // `lua_gc` returns 0 for a full collection, which here also means that the function has no
    // results.
    lua_pushcfunction(state_, [](lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); });
    if (lua_pcall(state_, 0, 0, 0) != 0) LogError("{}", TopAsText(state_));
}

Ref<RoutineRun> Vm::StartRoutine(const ScriptRef& function, Values arguments) {
    if (!IsAlive()) throw Error("the VM is closed");
    if (!function) throw Error("a function expected, got nil");
    // Here, so that the caller hears of it.
    static_cast<void>(Nesting(depth_));
    ScriptRef thread;
    Protect(state_, [&](lua_State* state) {
        // The function goes onto the new thread's own stack, below where the arguments will be
        // put, while the thread itself stays on top of `state`, at -1.
        Stack(lua_newthread(state), *this).PushValue(function);
        thread = std::make_shared<ScriptValue>(state, -1, *this);
    });
    return routineDriver_->StartRoutine(Drive(std::move(thread), std::move(arguments)));
}

// Both parameters are taken by value, because they must live in the coroutine's frame while it is
// suspended.
Routine Vm::Drive(ScriptRef thread, Values arguments) {
    auto* coroutine = static_cast<lua_State*>(const_cast<void*>(thread->Identity()));
    for (const Values* first = &arguments; ResumeThread(coroutine, first); first = nullptr) {
        // After a plain `coroutine.yield` this is the default wait, which lasts until the routines are next resumed.
        const Yield yield = std::exchange(yield_, {});
        if (const auto* run = std::get_if<Ref<RoutineRun>>(&yield.until)) {
            co_await *run;
        } else {
            co_await std::get<Wait>(yield.until);
        }
    }
}

// True means that the thread has yielded and wants to be resumed again; false that it has ended,
// failed or could not start. `firstArguments` is null on every resume but the first.
bool Vm::ResumeThread(lua_State* thread, const Values* firstArguments) {
    // A script can have run the coroutine to its end by itself.
    if (!firstArguments && lua_status(thread) != LUA_YIELD) return false;
    const Nesting nesting(depth_);
    int count = 0;
    if (firstArguments) {
        try {
            // The arguments are converted on the main state, where an error can be caught, and
            // moved over only when all are there and the thread has room for them.
            Protect(state_, [&](lua_State* state) {
                count = Stack(state, *this).PushValues(*firstArguments);
                if (!lua_checkstack(thread, count + LUA_MINSTACK)) throw Error("too many values for the script stack");
                lua_xmove(state, thread, count);
            });
        } catch (const std::exception& error) {
            LogError("a routine could not start: {}", error.what());
            return false;
        }
    }
    // Routines can nest: if A starts B, B is the current one during its step and A is again
    // afterwards.
    lua_State* outer = std::exchange(routineThread_, thread);
    const int status = lua_resume(thread, count);
    routineThread_ = outer;

    if (status == LUA_YIELD) {
        // Drops what the script passed to `yield`, so the next resume starts from an empty stack.
        lua_settop(thread, 0);
        return true;
    }
    if (status != 0) {
        // A dead thread has no protected call to catch what converting its error could raise.
        std::string report = "a routine failed, and its error could not be read";
        try {
            Protect(state_, [&](lua_State* state) {
                // Works on a copy, because `lua_xmove` pops what it moves and `lua_tostring`
                // changes a number in place. The failed thread keeps its frames, from which the
                // traceback is made.
                lua_pushvalue(thread, -1);
                lua_xmove(thread, state, 1);
                const char* message = lua_tostring(state, -1);
                luaL_traceback(state, thread, message ? message : "an error without a message", 0);
                report = TopAsText(state);
            });
        } catch (const std::exception& error) {
            report += fmt::format(": {}", error.what());
        }
        LogError("{}", report);
    }
    return false;
}

}  // namespace engine
