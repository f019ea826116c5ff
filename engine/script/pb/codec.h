#pragma once

#include <string>
#include <string_view>

#include "engine/script/pb/database.h"
#include "engine/script/pb/state.h"

struct lua_State;

/// Lua tables to protobuf bytes and back, by the types of a `Database`. Errors are thrown as `ScriptError` and raised
/// by the module's one boundary, so that no Lua error passes over a C++ destructor.
namespace engine::pb {

/// An error for the calling script.
struct ScriptError {
    /// Raised as the error value that is on top of the Lua stack, as a hook's own error is.
    static constexpr int kLuaValue = -1;

    /// 0 for a plain error, N for "bad argument #N", or `kLuaValue`.
    int argument = 0;
    std::string message;
};

/// Messages nest no deeper than this, in either direction; a table that holds itself would otherwise never end. A call
/// that a hook or metamethod makes inside another counts on from the depth where it was made, as all of them take
/// the same C stack.
inline constexpr int kMaxDepth = 100;

/// The depth that a call made now starts at: 0 when none runs on this thread.
inline thread_local int tCallDepth = 0;

/// While it lives, calls made from within start below the message at `depth`.
class Nesting {
public:
    explicit Nesting(int depth) : saved_(tCallDepth) { tCallDepth = depth + 1; }
    ~Nesting() { tCallDepth = saved_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int saved_;
};

/// What one call of `pb` works with. The Lua table of the state's environment is pushed by `Open`, with the hook
/// tables and the `*array`/`*map` metatables that the call may need.
class Context {
public:
    /// Pushes what the codec needs (five values).
    Context(lua_State* lua, State& state, int stateIndex);

    lua_State* lua;
    State& state;
    Options options;
    /// Keeps the types alive through hooks that clear or reload.
    std::shared_ptr<Database> database;

    /// Stack slots; 0 where the option is off.
    int decodeHooks = 0, encodeHooks = 0, defaults = 0, arrayMeta = 0, mapMeta = 0;

    /// Pushes the hook for `type` from the table at `hooks` and returns true; pushes nothing if there is none.
    bool PushHook(int hooks, const Type& type) const;
};

/// Slots of a state's environment table.
enum EnvironmentSlot { kDecodeHooks = 1, kEncodeHooks, kDefaults, kArrayMeta, kMapMeta };

/// Appends the message in the table at `index` to `out`, after the top-level hook when `withHook`.
void EncodeMessage(Context& context, const Type& type, int index, std::string& out, bool withHook);
/// Appends one field's value, as the table value of that field would be written (`pb.pack`).
void EncodeField(Context& context, const Type& owner, const Field& field, int index, std::string& out);

/// Pushes the decoded message, or the top-level hook's result. With `into` (an absolute index), fills that table.
void DecodeMessage(Context& context, const Type& type, std::string_view bytes, int into);
/// `pb.unpack`: pushes one value per field of `type`, in ascending number, and returns their count.
int UnpackMessage(Context& context, const Type& type, std::string_view bytes);

/// Pushes the default of one field, as if singular, from its declared text or the proto3 zero; or returns false and
/// pushes nothing when it has none. A message field has none here.
bool PushFieldDefault(Context& context, const Type& owner, const Field& field);
/// Pushes the state's default table of `type` (`pb.defaults`), made now if it has none.
void PushDefaults(Context& context, const Type& type);

}  // namespace engine::pb
