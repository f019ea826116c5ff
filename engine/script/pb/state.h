#pragma once

#include <memory>
#include <string>

#include "engine/script/pb/integers.h"

struct lua_State;

namespace engine::pb {

class Database;

/// How absent fields are filled in when a message table is made (`pb.option`).
enum class DefaultMode { Auto, None, Values, Metatable };

/// What `pb.option` sets. Each is read at the start of every call.
struct Options {
    bool enumAsName = true;
    Int64Mode int64 = {};
    DefaultMode defaults = DefaultMode::Auto;
    bool decodeDefaultArray = false;
    bool decodeDefaultMessage = false;
    bool encodeDefaultValues = false;
    bool encodeOrder = false;
    bool decodeHooks = false;
    bool encodeHooks = false;
};

/// One `pb.State`: a type database, the options, and, in the Lua table that is the userdata's environment, the default
/// tables and hooks. It lives inside its userdata, so it lasts while a script holds it or it is current.
struct State {
    std::shared_ptr<Database> database;
    /// Set by `pb.unsafe.use("global")`: types are then looked up in the database of the last successful load.
    bool useGlobal = false;
    Options options;
    /// Reused by encoding, so that a call allocates nothing once it has warmed up.
    std::string scratch;
    /// The depth of encode and decode calls that are running, which hooks can nest.
    int busy = 0;

    State();
    ~State();

    /// Where types are looked up: the own database, or the process-wide one if there is one.
    std::shared_ptr<Database> Types() const;
    /// Makes the own database the process-wide one, as each successful load does.
    void Publish() const;
    static bool HasGlobal();
};

/// The current state of the VM that `lua` belongs to; one is created, and made current, if there is none.
State& CurrentState(lua_State* lua);
/// As `CurrentState`, and pushes its userdata.
State& PushCurrentState(lua_State* lua);
/// Makes the state at `index` current, or none if it is nil.
void SetCurrentState(lua_State* lua, int index);
/// The state at `index`, or null if it is none.
State* TestState(lua_State* lua, int index);
/// Gives the state at `index` empty hook and default tables, with `*array` and `*map` off.
void ResetEnvironment(lua_State* lua, int index);

}  // namespace engine::pb
