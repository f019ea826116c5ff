#pragma once

struct lua_State;

/// The submodules of `pb` and the data functions that `pb` itself offers, as plain Lua C functions for `pb`'s
/// registration.
namespace engine::pb {

/// `require "pb.buffer"`, `"pb.slice"`, `"pb.conv"`, `"pb.io"`: each returns its module table. Opening the buffer and
/// slice modules also registers the metatables `pb.Buffer` and `pb.Slice`.
int OpenBuffer(lua_State* lua);
int OpenSlice(lua_State* lua);
int OpenConv(lua_State* lua);
int OpenIo(lua_State* lua);

/// `pb.tohex`, `pb.fromhex`, `pb.result`: each takes data and an optional range `i, j`, as `string.sub` does.
int ToHex(lua_State* lua);
int FromHex(lua_State* lua);
int Result(lua_State* lua);

/// `pb.unsafe.slice(pointer, length)` and `pb.unsafe.touserdata(data)`.
int UnsafeSlice(lua_State* lua);
int UnsafeToUserdata(lua_State* lua);

}  // namespace engine::pb
