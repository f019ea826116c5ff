// pb.conv: the conversions that the wire format applies to integers and floating-point numbers.

#include <bit>
#include <lua.hpp>

#include "engine/script/pb/integers.h"
#include "engine/script/pb/modules.h"
#include "engine/script/pb/state.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

/// The argument, and the 64-bit mode of the current state, read first: making a state can run finalisers.
struct Argument {
    Int64Mode mode;
    uint64_t value;

    explicit Argument(lua_State* lua) : mode(CurrentState(lua).options.int64), value(CheckInteger(lua, 1)) {}
};

int EncodeInt32(lua_State* lua) {
    const Argument argument(lua);
    PushUnsigned(lua, uint64_t(int64_t(int32_t(argument.value))), argument.mode);
    return 1;
}

int EncodeUint32(lua_State* lua) {
    lua_pushnumber(lua, uint32_t(Argument(lua).value));
    return 1;
}

int EncodeSint32(lua_State* lua) {
    lua_pushnumber(lua, wire::ZigZag32(int32_t(Argument(lua).value)));
    return 1;
}

int DecodeSint32(lua_State* lua) {
    lua_pushnumber(lua, wire::UnZigZag32(uint32_t(Argument(lua).value)));
    return 1;
}

int EncodeSint64(lua_State* lua) {
    const Argument argument(lua);
    PushUnsigned(lua, wire::ZigZag64(int64_t(argument.value)), argument.mode);
    return 1;
}

int DecodeSint64(lua_State* lua) {
    const Argument argument(lua);
    PushSigned(lua, wire::UnZigZag64(argument.value), argument.mode);
    return 1;
}

int EncodeFloat(lua_State* lua) {
    lua_pushnumber(lua, std::bit_cast<uint32_t>(float(luaL_checknumber(lua, 1))));
    return 1;
}

int DecodeFloat(lua_State* lua) {
    lua_pushnumber(lua, std::bit_cast<float>(uint32_t(Argument(lua).value)));
    return 1;
}

int EncodeDouble(lua_State* lua) {
    const Int64Mode mode = CurrentState(lua).options.int64;
    PushUnsigned(lua, std::bit_cast<uint64_t>(double(luaL_checknumber(lua, 1))), mode);
    return 1;
}

int DecodeDouble(lua_State* lua) {
    lua_pushnumber(lua, std::bit_cast<double>(Argument(lua).value));
    return 1;
}

constexpr luaL_Reg kFunctions[] = {{"encode_int32", EncodeInt32},
                                   {"decode_int32", EncodeInt32},
                                   {"encode_uint32", EncodeUint32},
                                   {"decode_uint32", EncodeUint32},
                                   {"encode_sint32", EncodeSint32},
                                   {"decode_sint32", DecodeSint32},
                                   {"encode_sint64", EncodeSint64},
                                   {"decode_sint64", DecodeSint64},
                                   {"encode_float", EncodeFloat},
                                   {"decode_float", DecodeFloat},
                                   {"encode_double", EncodeDouble},
                                   {"decode_double", DecodeDouble},
                                   {nullptr, nullptr}};

}  // namespace

int OpenConv(lua_State* lua) {
    luaL_newlib(lua, kFunctions);
    return 1;
}

}  // namespace engine::pb
