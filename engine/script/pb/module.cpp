// The functions of `pb` and `pb.unsafe`, and the registration of the six modules. Each function throws `ScriptError`
// and `Guarded` raises it, after every C++ object of the call has ended.

#include "engine/script/pb/module.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <lua.hpp>

#include "engine/script/pb/codec.h"
#include "engine/script/pb/data.h"
#include "engine/script/pb/database.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/modules.h"
#include "engine/script/pb/state.h"

namespace engine::pb {
namespace {

using Function = int (*)(lua_State*);

template <Function function>
int Guarded(lua_State* lua) {
    int argument = 0;
    try {
        return function(lua);
    } catch (const ScriptError& error) {
        argument = error.argument;
        if (argument != ScriptError::kLuaValue) lua_pushlstring(lua, error.message.data(), error.message.size());
    } catch (const std::bad_alloc&) {
        lua_pushliteral(lua, "not enough memory");
    }
    // The message, or a hook's own error value, is on top.
    if (argument > 0) return luaL_argerror(lua, argument, lua_tostring(lua, -1));
    return lua_error(lua);
}

[[noreturn]] void ArgumentError(lua_State* lua, int index, std::string_view expected) {
    throw ScriptError{index, fmt::format("{} expected, got {}", expected, luaL_typename(lua, index))};
}

std::string_view Text(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING && lua_type(lua, index) != LUA_TNUMBER) ArgumentError(lua, index, "string");
    size_t size;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

/// A call's state, with its userdata at `index` (pushed here, so the arguments must be settled first).
struct Call {
    lua_State* lua;
    int index;
    State& state;

    explicit Call(lua_State* lua) : lua(lua), index(lua_gettop(lua) + 1), state(PushCurrentState(lua)) {}
};

/// The live type named by the argument at `index`, or null.
const Type* FindType(const Database& database, lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING) return nullptr;
    return database.Find(FullName(Text(lua, index)));
}

const Type& RequireType(const Database& database, lua_State* lua, int index, bool namesIt = true) {
    const Type* type = FindType(database, lua, index);
    if (!type) {
        if (!namesIt) throw ScriptError{index, "type not found"};
        throw ScriptError{index, fmt::format("type '{}' does not exists", lua_tostring(lua, index) ?: "")};
    }
    return *type;
}

// Loading.

int LoadBytes(lua_State* lua, std::string_view bytes) {
    Call call(lua);
    bool ok = false;
    const size_t stopped = call.state.database->Load(bytes, ok);
    if (ok) call.state.Publish();
    lua_pushboolean(lua, ok);
    lua_pushinteger(lua, lua_Integer(stopped + 1));
    return 2;
}

int Load(lua_State* lua) {
    lua_settop(lua, 1);
    // Making a fresh state allocates, which can run a finaliser that changes a buffer or slice.
    return LoadBytes(lua, CheckStableData(lua, 1));
}

int LoadFile(lua_State* lua) {
    lua_settop(lua, 1);
    const std::string name(Text(lua, 1));
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        const int error = errno;
        lua_pushnil(lua);
        lua_pushfstring(lua, "%s: %s", name.c_str(), std::strerror(error));
        lua_pushinteger(lua, error);
        return 3;
    }
    std::string bytes;
    char block[1 << 14];
    for (size_t size; (size = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, size);
    std::fclose(file);
    return LoadBytes(lua, bytes);
}

// Encoding and decoding.

int Encode(lua_State* lua) {
    lua_settop(lua, 3);
    Call call(lua);
    const Type& type = RequireType(*call.state.Types(), lua, 1);
    if (!lua_istable(lua, 2)) ArgumentError(lua, 2, "table");
    std::string* buffer = TestBuffer(lua, 3);
    Context context(lua, call.state, call.index);
    // Encoding goes to the scratch buffer first, so that a failure leaves the caller's buffer as it was; a hook that
    // encodes again gets one of its own.
    std::string local;
    std::string& out = call.state.busy == 0 ? call.state.scratch : local;
    out.clear();
    ++call.state.busy;
    try {
        EncodeMessage(context, type, 2, out, true);
    } catch (...) {
        --call.state.busy;
        throw;
    }
    --call.state.busy;
    if (buffer) {
        buffer->append(out);
        lua_pushvalue(lua, 3);
    } else {
        lua_pushlstring(lua, out.data(), out.size());
    }
    return 1;
}

/// Decodes `bytes` by the type at 1, into the table at `into` if that is one.
int DecodeBytes(lua_State* lua, std::string_view bytes, int into) {
    Call call(lua);
    const Type& type = RequireType(*call.state.Types(), lua, 1);
    Context context(lua, call.state, call.index);
    DecodeMessage(context, type, bytes, lua_istable(lua, into) ? into : 0);
    return 1;
}

int Decode(lua_State* lua) {
    lua_settop(lua, 3);
    // Hooks, and finalisers, could change a buffer or slice while its bytes are read.
    const std::string_view bytes = lua_isnoneornil(lua, 2) ? std::string_view() : CheckStableData(lua, 2);
    return DecodeBytes(lua, bytes, 3);
}

int Pack(lua_State* lua) {
    Call call(lua);
    const Type& type = RequireType(*call.state.Types(), lua, 1);
    std::string* buffer = TestBuffer(lua, 2);
    const int first = buffer ? 3 : 2;
    Context context(lua, call.state, call.index);
    std::string out;
    const std::vector<Field*> fields = type.sorted;
    for (size_t i = 0; i < fields.size() && first + int(i) < call.index; ++i) {
        const int value = first + int(i);
        if (!lua_isnil(lua, value)) EncodeField(context, type, *fields[i], value, out);
    }
    if (!buffer) {
        lua_pushlstring(lua, out.data(), out.size());
        return 1;
    }
    buffer->append(out);
    lua_pushvalue(lua, 3);
    return 1;
}

int Unpack(lua_State* lua) {
    lua_settop(lua, 2);
    const std::string_view bytes = CheckStableData(lua, 2);
    Call call(lua);
    const Type& type = RequireType(*call.state.Types(), lua, 1);
    Context context(lua, call.state, call.index);
    return UnpackMessage(context, type, bytes);
}

// The type database.

void PushKind(lua_State* lua, const Type& type) {
    lua_pushstring(lua, type.isEnum ? "enum" : type.isMap ? "map" : "message");
}

int TypeInfo(lua_State* lua) {
    lua_settop(lua, 1);
    Call call(lua);
    const Type* type = FindType(*call.state.Types(), lua, 1);
    if (!type) return 0;
    lua_pushlstring(lua, type->name.data(), type->name.size());
    lua_pushlstring(lua, type->basename.data(), type->basename.size());
    PushKind(lua, *type);
    return 3;
}

/// `for name, basename, kind in pb.types()`: the live type after the one named by the control value.
int NextType(lua_State* lua) {
    lua_settop(lua, 2);
    Call call(lua);
    const std::shared_ptr<Database> database = call.state.Types();
    const std::deque<Type>& all = database->All();
    size_t next = 0;
    if (!lua_isnil(lua, 2)) {
        const Type* previous = FindType(*database, lua, 2);
        if (!previous) return 0;
        next = previous->index + 1;
    }
    for (; next < all.size(); ++next) {
        const Type& type = all[next];
        if (!type.live) continue;
        lua_pushlstring(lua, type.name.data(), type.name.size());
        lua_pushlstring(lua, type.basename.data(), type.basename.size());
        PushKind(lua, type);
        return 3;
    }
    return 0;
}

int Types(lua_State* lua) {
    lua_pushcfunction(lua, Guarded<NextType>);
    lua_pushnil(lua);
    lua_pushnil(lua);
    return 3;
}

/// Name, number, type name, default and label, and for a oneof member its name and index.
int PushField(lua_State* lua, const Type& owner, const Field& field) {
    lua_pushlstring(lua, field.name.data(), field.name.size());
    lua_pushnumber(lua, double(field.number));
    if (owner.isEnum) {
        lua_pushlstring(lua, owner.name.data(), owner.name.size());
    } else if (field.type) {
        lua_pushlstring(lua, field.type->name.data(), field.type->name.size());
    } else {
        lua_pushstring(lua, KindName(field.kind));
    }
    if (field.defaultText) {
        lua_pushlstring(lua, field.defaultText->data(), field.defaultText->size());
    } else {
        lua_pushnil(lua);
    }
    lua_pushstring(lua, field.packed ? "packed" : field.repeated ? "repeated" : "optional");
    if (field.oneof < 0 || size_t(field.oneof) >= owner.oneofs.size()) return 5;
    const std::string& oneof = owner.oneofs[size_t(field.oneof)];
    lua_pushlstring(lua, oneof.data(), oneof.size());
    lua_pushinteger(lua, field.oneof);
    return 7;
}

/// The field or enum value that the number at `index` names, cut toward zero.
const Field* NumberedField(lua_State* lua, const Type& type, int index) {
    const double number = lua_tonumber(lua, index);
    // No field or value has a number beyond these; NaN is none either.
    if (!(number > -2147483649.0 && number < 4294967296.0)) return nullptr;
    return type.FindByNumber(int64_t(number));
}

/// The field that the argument at `index` numbers or names.
const Field* KeyedField(lua_State* lua, const Type& type, int index) {
    if (lua_type(lua, index) == LUA_TNUMBER) return NumberedField(lua, type, index);
    if (lua_type(lua, index) != LUA_TSTRING) return nullptr;
    return type.Find(Text(lua, index));
}

int FieldInfo(lua_State* lua) {
    lua_settop(lua, 2);
    Call call(lua);
    const std::shared_ptr<Database> database = call.state.Types();
    const Type* type = FindType(*database, lua, 1);
    const Field* field = type ? KeyedField(lua, *type, 2) : nullptr;
    return field ? PushField(lua, *type, *field) : 0;
}

int NextField(lua_State* lua) {
    lua_settop(lua, 2);
    Call call(lua);
    const std::shared_ptr<Database> database = call.state.Types();
    const Type* type = FindType(*database, lua, 1);
    if (!type) return 0;
    size_t next = 0;
    if (!lua_isnil(lua, 2)) {
        const Field* previous = lua_type(lua, 2) == LUA_TSTRING ? type->FindByName(Text(lua, 2)) : nullptr;
        if (!previous) return 0;
        next = previous->position + 1;
    }
    return next < type->fields.size() ? PushField(lua, *type, *type->fields[next]) : 0;
}

int Fields(lua_State* lua) {
    lua_pushcfunction(lua, Guarded<NextField>);
    lua_pushvalue(lua, 1);
    lua_pushnil(lua);
    return 3;
}

int EnumValue(lua_State* lua) {
    lua_settop(lua, 2);
    Call call(lua);
    const std::shared_ptr<Database> database = call.state.Types();
    const Type* type = FindType(*database, lua, 1);
    if (!type) return 0;
    if (lua_type(lua, 2) == LUA_TNUMBER) {
        const Field* value = NumberedField(lua, *type, 2);
        if (!value) return 0;
        lua_pushlstring(lua, value->name.data(), value->name.size());
        return 1;
    }
    const Field* value = lua_type(lua, 2) == LUA_TSTRING ? type->FindByName(Text(lua, 2)) : nullptr;
    if (!value) return 0;
    PushUnsigned(lua, uint64_t(value->number), call.state.options.int64);
    return 1;
}

int Clear(lua_State* lua) {
    lua_settop(lua, 2);
    Call call(lua);
    State& state = call.state;
    if (lua_isnoneornil(lua, 1)) {
        // Calls that are running keep the old database alive.
        state.database = std::make_shared<Database>();
        ResetEnvironment(lua, call.index);
        return 0;
    }
    Database& database = *state.database;
    Type* type = lua_type(lua, 1) == LUA_TSTRING ? database.Find(FullName(Text(lua, 1))) : nullptr;
    if (!type) return 0;
    if (lua_isnoneornil(lua, 2)) {
        database.Kill(*type);
        lua_getfenv(lua, call.index);
        lua_rawgeti(lua, -1, kDefaults);
        lua_pushlightuserdata(lua, type);
        lua_pushnil(lua);
        lua_rawset(lua, -3);
        return 0;
    }
    if (const Field* field = KeyedField(lua, *type, 2)) database.RemoveField(*type, *field);
    return 0;
}

// Options, defaults and hooks.

int Option(lua_State* lua) {
    lua_settop(lua, 1);
    Options& options = CurrentState(lua).options;
    const std::string_view name = Text(lua, 1);
    const std::pair<const char*, void (*)(Options&)> settings[] = {
        {"enum_as_name", [](Options& o) { o.enumAsName = true; }},
        {"enum_as_value", [](Options& o) { o.enumAsName = false; }},
        {"int64_as_number", [](Options& o) { o.int64 = Int64Mode::Number; }},
        {"int64_as_string", [](Options& o) { o.int64 = Int64Mode::String; }},
        {"int64_as_hexstring", [](Options& o) { o.int64 = Int64Mode::HexString; }},
        {"auto_default_values", [](Options& o) { o.defaults = DefaultMode::Auto; }},
        {"no_default_values", [](Options& o) { o.defaults = DefaultMode::None; }},
        {"use_default_values", [](Options& o) { o.defaults = DefaultMode::Values; }},
        {"use_default_metatable", [](Options& o) { o.defaults = DefaultMode::Metatable; }},
        {"decode_default_array", [](Options& o) { o.decodeDefaultArray = true; }},
        {"no_decode_default_array", [](Options& o) { o.decodeDefaultArray = false; }},
        {"decode_default_message", [](Options& o) { o.decodeDefaultMessage = true; }},
        {"no_decode_default_message", [](Options& o) { o.decodeDefaultMessage = false; }},
        {"encode_default_values", [](Options& o) { o.encodeDefaultValues = true; }},
        {"no_encode_default_values", [](Options& o) { o.encodeDefaultValues = false; }},
        {"encode_order", [](Options& o) { o.encodeOrder = true; }},
        {"no_encode_order", [](Options& o) { o.encodeOrder = false; }},
        {"enable_hooks", [](Options& o) { o.decodeHooks = true; }},
        {"disable_hooks", [](Options& o) { o.decodeHooks = false; }},
        {"enable_enchooks", [](Options& o) { o.encodeHooks = true; }},
        {"disable_enchooks", [](Options& o) { o.encodeHooks = false; }},
    };
    for (const auto& [option, set] : settings) {
        if (name == option) {
            set(options);
            return 0;
        }
    }
    throw ScriptError{1, fmt::format("invalid option '{}'", name)};
}

/// Whether the name at 1 is `*array` or `*map` (at least "*a" or "*m", of either case); which one in `slot`.
bool PseudoType(lua_State* lua, int& slot) {
    if (lua_type(lua, 1) != LUA_TSTRING) return false;
    const std::string_view name = Text(lua, 1);
    if (name.size() < 2 || name[0] != '*') return false;
    const char letter = char(name[1] | 0x20);
    if (letter != 'a' && letter != 'm') return false;
    slot = letter == 'a' ? kArrayMeta : kMapMeta;
    return true;
}

int Defaults(lua_State* lua) {
    const bool setting = lua_gettop(lua) >= 2;
    lua_settop(lua, 2);
    Call call(lua);
    lua_getfenv(lua, call.index);
    const int environment = lua_gettop(lua);
    int slot = 0;
    if (PseudoType(lua, slot)) {
        lua_rawgeti(lua, environment, slot);
        if (!setting) {
            if (lua_isnil(lua, -1)) {
                lua_pop(lua, 1);
                lua_newtable(lua);
                lua_pushvalue(lua, -1);
                lua_setfield(lua, -2, "__index");
                lua_pushvalue(lua, -1);
                lua_rawseti(lua, environment, slot);
            }
            return 1;
        }
        // The old table stays on top; nil or false turns it off.
        if (lua_istable(lua, 2)) {
            lua_pushvalue(lua, 2);
        } else {
            lua_pushnil(lua);
        }
        lua_rawseti(lua, environment, slot);
        return 1;
    }
    const std::shared_ptr<Database> database = call.state.Types();
    const Type& type = RequireType(*database, lua, 1, false);
    if (!setting) {
        Context context(lua, call.state, call.index);
        PushDefaults(context, type);
        return 1;
    }
    // The table becomes the metatable of decoded tables, which nothing else can be.
    if (!lua_istable(lua, 2) && !lua_isnil(lua, 2)) ArgumentError(lua, 2, "table");
    lua_rawgeti(lua, environment, kDefaults);
    const int cache = lua_gettop(lua);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    lua_rawget(lua, cache);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    lua_pushvalue(lua, 2);
    lua_rawset(lua, cache);
    return 1;
}

/// `pb.hook` and `pb.encode_hook`: gets, removes or sets, and returns the previous hook.
template <int slot>
int Hook(lua_State* lua) {
    const bool setting = lua_gettop(lua) >= 2;
    lua_settop(lua, 2);
    Call call(lua);
    const std::shared_ptr<Database> database = call.state.Types();
    const Type& type = RequireType(*database, lua, 1, false);
    if (setting && !lua_isnil(lua, 2) && !lua_isfunction(lua, 2)) ArgumentError(lua, 2, "function");
    lua_getfenv(lua, call.index);
    lua_rawgeti(lua, -1, slot);
    const int hooks = lua_gettop(lua);
    lua_pushlightuserdata(lua, const_cast<Type*>(&type));
    lua_rawget(lua, hooks);
    if (setting) {
        lua_pushlightuserdata(lua, const_cast<Type*>(&type));
        lua_pushvalue(lua, 2);
        lua_rawset(lua, hooks);
    }
    return 1;
}

int StateCall(lua_State* lua) {
    if (lua_gettop(lua) == 0) {
        PushCurrentState(lua);
        return 1;
    }
    if (lua_isnil(lua, 1)) {
        lua_settop(lua, 1);
        PushCurrentState(lua);
        SetCurrentState(lua, 1);
        return 1;
    }
    if (!TestState(lua, 1)) ArgumentError(lua, 1, "pb.State");
    lua_settop(lua, 1);
    PushCurrentState(lua);
    SetCurrentState(lua, 1);
    return 1;
}

/// The format character of a scalar type name, and the wire type; or of a one-character format, its type name.
int TypeFormat(lua_State* lua) {
    lua_settop(lua, 1);
    struct Entry {
        char format;
        const char* name;
        int number;  ///< In descriptor.proto; -1 for a wire-type name.
        int wire;
    };
    static constexpr Entry entries[] = {
        {'F', "double", 1, 1},  {'f', "float", 2, 5},   {'I', "int64", 3, 0},     {'U', "uint64", 4, 0},
        {'i', "int32", 5, 0},   {'X', "fixed64", 6, 1}, {'x', "fixed32", 7, 5},   {'b', "bool", 8, 0},
        {'t', "string", 9, 2},  {'g', "group", 10, 6},  {'S', "message", 11, 2},  {'s', "bytes", 12, 2},
        {'u', "uint32", 13, 0}, {'v', "enum", 14, 0},   {'y', "sfixed32", 15, 5}, {'Y', "sfixed64", 16, 1},
        {'j', "sint32", 17, 0}, {'J', "sint64", 18, 0}, {'v', "varint", -1, 0},   {'q', "64bit", -1, 1},
        {'d', "32bit", -1, 5},  {'!', "gstart", -1, 3}, {'!', "gend", -1, 4},
    };
    const std::string_view text = Text(lua, 1);
    if (text.size() == 1) {
        for (const Entry& entry : entries) {
            if (entry.number > 0 && entry.format == text[0]) {
                lua_pushstring(lua, entry.name);
                lua_pushinteger(lua, entry.number);
                return 2;
            }
        }
        lua_pushliteral(lua, "!");
        lua_pushinteger(lua, -1);
        return 2;
    }
    Call call(lua);
    if (FindType(*call.state.Types(), lua, 1)) {
        lua_pushliteral(lua, "message");
        lua_pushinteger(lua, 2);
        return 2;
    }
    for (const Entry& entry : entries) {
        // "message" names no scalar here.
        if (entry.number != 11 && text == entry.name) {
            lua_pushlstring(lua, &entry.format, 1);
            lua_pushinteger(lua, entry.wire);
            return 2;
        }
    }
    lua_pushliteral(lua, "!");
    lua_pushinteger(lua, 11);
    return 2;
}

// pb.unsafe

/// A length of raw memory. Nothing can check it against the memory, but a negative one is wrong on its face.
size_t Length(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) ArgumentError(lua, index, "number");
    const lua_Integer length = lua_tointeger(lua, index);
    if (length < 0) throw ScriptError{index, fmt::format("length expected, got {}", length)};
    return size_t(length);
}

int UnsafeLoad(lua_State* lua) {
    lua_settop(lua, 2);
    const char* pointer = CheckPointer(lua, 1);
    return LoadBytes(lua, {pointer, Length(lua, 2)});
}

int UnsafeDecode(lua_State* lua) {
    lua_settop(lua, 4);
    const char* pointer = CheckPointer(lua, 2);
    const std::string_view bytes(pointer, Length(lua, 3));
    return DecodeBytes(lua, bytes, 4);
}

int UnsafeUse(lua_State* lua) {
    lua_settop(lua, 1);
    const std::string_view name = Text(lua, 1);
    if (name != "global" && name != "local") throw ScriptError{1, fmt::format("invalid option '{}'", name)};
    CurrentState(lua).useGlobal = name == "global";
    lua_pushboolean(lua, State::HasGlobal());
    return 1;
}

void Register(lua_State* lua, std::initializer_list<std::pair<const char*, lua_CFunction>> functions) {
    lua_createtable(lua, 0, int(functions.size()));
    for (const auto& [name, function] : functions) {
        lua_pushcfunction(lua, function);
        lua_setfield(lua, -2, name);
    }
}

int OpenUnsafe(lua_State* lua) {
    Register(lua, {{"load", Guarded<UnsafeLoad>},
                   {"decode", Guarded<UnsafeDecode>},
                   {"use", Guarded<UnsafeUse>},
                   {"slice", UnsafeSlice},
                   {"touserdata", UnsafeToUserdata}});
    return 1;
}

int OpenPb(lua_State* lua) {
    Register(lua, {{"load", Guarded<Load>},
                   {"loadfile", Guarded<LoadFile>},
                   {"clear", Guarded<Clear>},
                   {"encode", Guarded<Encode>},
                   {"decode", Guarded<Decode>},
                   {"pack", Guarded<Pack>},
                   {"unpack", Guarded<Unpack>},
                   {"type", Guarded<TypeInfo>},
                   {"types", Types},
                   {"field", Guarded<FieldInfo>},
                   {"fields", Fields},
                   {"enum", Guarded<EnumValue>},
                   {"typefmt", Guarded<TypeFormat>},
                   {"option", Guarded<Option>},
                   {"defaults", Guarded<Defaults>},
                   {"hook", Guarded<Hook<kDecodeHooks>>},
                   {"encode_hook", Guarded<Hook<kEncodeHooks>>},
                   {"state", Guarded<StateCall>},
                   {"tohex", ToHex},
                   {"fromhex", FromHex},
                   {"result", Result}});
    return 1;
}

}  // namespace

int Open(lua_State* lua) {
    luaL_findtable(lua, LUA_REGISTRYINDEX, "_PRELOAD", 6);
    const std::pair<const char*, lua_CFunction> modules[] = {
        {"pb", OpenPb},          {"pb.unsafe", OpenUnsafe}, {"pb.buffer", OpenBuffer},
        {"pb.slice", OpenSlice}, {"pb.conv", OpenConv},     {"pb.io", OpenIo}};
    for (const auto& [name, open] : modules) {
        lua_pushcfunction(lua, open);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
    PrepareIntegers(lua);
    return OpenPb(lua);
}

}  // namespace engine::pb
