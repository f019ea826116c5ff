#pragma once

struct lua_State;

namespace engine::pb {

/// Puts the six modules `pb`, `pb.unsafe`, `pb.buffer`, `pb.slice`, `pb.conv` and `pb.io` in `package.preload`, and
/// returns the table of `pb`.
int Open(lua_State* state);

}  // namespace engine::pb
