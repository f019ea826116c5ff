#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct lua_State;
struct luaL_Reg;

/// The "data" that `pb`'s functions take: a Lua string, a `pb.Buffer` (all its bytes) or a `pb.Slice` (the bytes left
/// in its current view). Buffers and slices are userdata of the modules `pb.buffer` and `pb.slice`; their types are
/// known once those modules are loaded.
namespace engine::pb {

inline constexpr const char* kBufferType = "pb.Buffer";
inline constexpr const char* kSliceType = "pb.Slice";

/// The bytes of the data at `index`, or false for anything else. The bytes stay valid while the value is on the
/// stack and, for a buffer, until it is next changed.
bool ToData(lua_State* lua, int index, std::string_view& bytes);

/// As `ToData`, or the argument error `string/buffer/slice expected, got <type>`. Raises, so call it only where no
/// destructor is pending.
std::string_view CheckData(lua_State* lua, int index);

/// As `CheckData`, for bytes that are read while Lua allocates. An allocation can run a finaliser, and a finaliser can
/// change any buffer or slice: this pushes one value that keeps the bytes valid while it stays on the stack, a copy
/// of a buffer's bytes, a slice's source or the string itself.
std::string_view CheckStableData(lua_State* lua, int index);

/// The range `i, j` over `size` bytes as `string.sub` cuts it: the 0-based start and end, start <= end <= size.
std::pair<size_t, size_t> SubRange(int64_t first, int64_t last, size_t size);

/// Pushes the module of the userdata type `type`, which is also its metatable and method table (its own `__index`):
/// the table registered under `type`, made on first use with `functions`, and whose call is `make`.
void PushTypeModule(lua_State* lua, const char* type, const luaL_Reg* functions, int (*make)(lua_State*));

/// Raises the argument error "bad argument #<index> to '<function>' (<message>)", the message formatted as
/// `lua_pushfstring` formats. Call it only where no destructor is pending.
[[noreturn]] void BadArgument(lua_State* lua, int index, const char* format, ...);
/// As `BadArgument`, with the message "<expected> expected, got <the argument's type>".
[[noreturn]] void TypeError(lua_State* lua, int index, const char* expected);

/// The bytes of the `pb.Buffer` at `index`, which encoders append to; null for any other value.
std::string* TestBuffer(lua_State* lua, int index);

/// A non-null light or full userdata at `index` as a pointer to raw memory, for `pb.unsafe`; else the argument error
/// `userdata expected, got <type>` (a null pointer gives `got userdata`). Raises, so call it only where no destructor
/// is pending.
const char* CheckPointer(lua_State* lua, int index);

}  // namespace engine::pb
