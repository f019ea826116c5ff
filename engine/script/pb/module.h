#pragma once

struct lua_State;

namespace engine::pb {

/// Opens the module "pb", for the VM that is its first upvalue.
int Open(lua_State* state);

}  // namespace engine::pb
