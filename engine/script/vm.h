#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/service.h"
#include "engine/scene/component.h"
#include "engine/script/binder.h"

namespace engine {

/// A script that failed: `what()` is its error with the traceback, `Message()` the error alone.
class ScriptFailure final : public Error {
public:
    ScriptFailure(std::string message, const std::string& traceback)
        : Error("{}", traceback), message_(std::move(message)) {}

    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

/// The Lua state, with its native modules and the bound classes. Made with `New`.
class Vm final : public Object, public Service<Vm> {
public:
    /// The VM's name and release, such as "LuaJIT 2.1.1737090214".
    static const char* Version();

    /// Gives the source text of the script with that name, or nothing.
    using Loader = std::function<std::optional<std::string>(const std::string& name)>;

    /// Script routines belong to `routineDriver`, and end with it.
    Vm(Binder binder, Component& routineDriver);
    ~Vm() override;

    /// From here on `Run`, `require`, `dofile` and `loadfile` find scripts, through `loader` and nowhere else.
    void Start(Loader loader) { loader_ = std::move(loader); }
    /// References to it are dead at once. A script that is running goes on to its end; the state goes with the frame.
    void Close();

    /// These return the script's results. They throw `ScriptFailure` when it is missing or fails.
    Values Run(const std::string& name);
    Values RunText(std::string_view source, const std::string& name);

    /// The global with that dotted name, or nil.
    Value Lookup(std::string_view dottedName);
    /// The table that scripts know a bound class by; for another name, one that only stands for that name.
    Value ClassTable(std::string_view name);
    void CollectGarbage();

    /// Runs `function` as a coroutine on the frame's scheduler, its first step at once.
    Ref<RoutineRun> StartRoutine(const ScriptRef& function, Values arguments);

    const Binder& Bindings() const { return binder_; }

    /// Runs `body` inside a protected call on `state`. What the VM raises meanwhile (no memory, say) comes out here as
    /// `Error`, as does what `body` throws, instead of unwinding through the host.
    template <class Body>
    void Protect(lua_State* state, Body&& body) {
        Protect(
            state,
            [](void* context, lua_State* inner) { (*static_cast<std::remove_reference_t<Body>*>(context))(inner); },
            &body);
    }

    /// Raised by `ScriptLooper`.
    Event<> update, lateUpdate, fixedUpdate;
    /// One of those, by its name.
    Event<>& LoopEvent(std::string_view name);

private:
    friend class ScriptValue;
    friend class Stack;
    friend struct Dispatcher;

    /// Places in the registry of what the start script defines.
    struct Slots {
        int protect;
        int objects, lists, vec2, vec3, quat, color;
        int joinInteger, splitInteger, defineClass, classTable, lookup, run, runText, describeError;
    };

    /// The one protected way into Lua. Throws `ScriptFailure`.
    Values Call(int functionSlot, std::span<const Value> arguments);
    void Protect(lua_State* state, void (*run)(void* context, lua_State* state), void* context);
    void OpenModules();
    void RunStartScript();
    void Install(BoundClass& boundClass);
    Routine Drive(ScriptRef thread, Values arguments);
    bool ResumeThread(lua_State* thread, const Values* firstArguments);

    static int ReadScript(lua_State* state);

    Binder binder_;
    Handle<Component> routineDriver_;
    Loader loader_;
    lua_State* state_;
    Slots slots_{};
    int depth_ = 0;
    lua_State* routineThread_ = nullptr;
    Yield yield_;
};

/// Raises the VM's per-frame events.
class ScriptLooper final : public Component {
public:
    Handle<Vm> vm;

private:
    void FixedUpdate() override { Raise(&Vm::fixedUpdate); }
    void Update() override { Raise(&Vm::update); }
    void LateUpdate() override { Raise(&Vm::lateUpdate); }

    void Raise(Event<> Vm::*event) {
        if (vm) (*vm.*event)();
    }
};

}  // namespace engine
