#pragma once

#include "engine/base/values/value.h"

struct lua_State;

namespace engine {

class Vm;

/// A reference in the VM's registry. It keeps the VM, never the coroutine that the value came from.
class ScriptValue final : public ScriptObject {
public:
    ScriptValue(lua_State* state, int index, Vm& vm);
    ~ScriptValue() override;
    ScriptValue(const ScriptValue&) = delete;
    ScriptValue& operator=(const ScriptValue&) = delete;

    bool IsAlive() const override { return bool(vm_); }
    bool IsFunction() const override { return isFunction_; }
    bool IsTable() const override { return isTable_; }
    const void* Identity() const override { return identity_; }
    std::optional<Values> Call(std::span<const Value> arguments) const override;
    Value Snapshot() const override;
    std::string Where() const override;

    /// Drops the results, and an error too, without logging it.
    void CallQuietly(std::span<const Value> arguments) const;

    /// Pushes nil onto a stack of any other VM than its own.
    void Push(lua_State* state, const Vm& vm) const;

private:
    Value Snapshot(lua_State* state) const;

    Handle<Vm> vm_;
    const void* identity_;
    bool isFunction_, isTable_;
    int slot_;
};

/// Leaves a stack as high as it found it.
class StackGuard {
public:
    explicit StackGuard(lua_State* state);
    ~StackGuard();
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

    int Base() const { return base_; }

private:
    lua_State* state_;
    int base_;
};

}  // namespace engine
