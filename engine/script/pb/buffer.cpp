// pb.buffer: byte strings that scripts build with pack formats, and that pb.encode can append to.

#include <algorithm>
#include <cstdint>
#include <lua.hpp>
#include <new>

#include "engine/script/pb/data.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/modules.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

/// How deep `(` may nest in one format.
constexpr int kMaxNesting = 100;

std::string& CheckBuffer(lua_State* lua, int index) {
    std::string* buffer = TestBuffer(lua, index);
    if (!buffer) TypeError(lua, index, kBufferType);
    return *buffer;
}

/// Pushes an empty buffer.
std::string& PushBuffer(lua_State* lua) {
    auto* buffer = new (lua_newuserdata(lua, sizeof(std::string))) std::string();
    luaL_getmetatable(lua, kBufferType);
    lua_setmetatable(lua, -2);
    return *buffer;
}

/// Frees the bytes. The string itself stays valid and empty, so that a buffer that a finaliser brings back, or that
/// a script keeps using after `delete`, is still a buffer.
void Free(std::string& buffer) { std::string().swap(buffer); }

/// Appends `bytes`, after their length if `prefixed`. They may be `out`'s own, when a buffer is packed into itself.
void Append(std::string& out, std::string_view bytes, bool prefixed) {
    const auto from = reinterpret_cast<uintptr_t>(bytes.data()), start = reinterpret_cast<uintptr_t>(out.data());
    const bool own = from >= start && from < start + out.size();
    out.reserve(out.size() + wire::kMaxVarint + bytes.size());
    if (own) bytes = {out.data() + (from - start), bytes.size()};
    if (prefixed) wire::WriteVarint(out, bytes.size());
    out.append(bytes);
}

void AppendData(lua_State* lua, std::string& buffer, int first, int last) {
    for (int index = first; index <= last; ++index) Append(buffer, CheckData(lua, index), false);
}

const char* TypeName(char format) {
    switch (format) {
        case 'F': return "double";
        case 'f': return "float";
        case 'I': return "int64";
        case 'U': return "uint64";
        case 'i': return "int32";
        case 'X': return "fixed64";
        case 'x': return "fixed32";
        case 'u': return "uint32";
        case 'y': return "sfixed32";
        case 'Y': return "sfixed64";
        case 'j': return "sint32";
        case 'J': return "sint64";
        case 's': return "bytes";
        case 't': return "string";
        default: return "?";
    }
}

uint64_t TypedInteger(lua_State* lua, int index, char format) {
    uint64_t value = 0;
    switch (ReadInteger(lua, index, value)) {
        case IntegerRead::Ok: break;
        case IntegerRead::TooLarge: luaL_error(lua, "%s", kNoIntegerRepresentation); break;
        case IntegerRead::NotInteger:
            BadArgument(lua, index, "number/'#number' expected for type '%s', got %s", TypeName(format),
                        luaL_typename(lua, index));
    }
    return value;
}

double TypedNumber(lua_State* lua, int index, char format) {
    if (!lua_isnumber(lua, index)) {
        BadArgument(lua, index, "number/'#number' expected for type '%s', got %s", TypeName(format),
                    luaL_typename(lua, index));
    }
    return lua_tonumber(lua, index);
}

std::string_view TypedBytes(lua_State* lua, int index, char format) {
    std::string_view bytes;
    if (!ToData(lua, index, bytes)) {
        BadArgument(lua, index, "string expected for type '%s', got %s", TypeName(format), luaL_typename(lua, index));
    }
    return bytes;
}

/// Appends the argument at `index` as format character `format` says; false if it is no value character.
bool PackValue(lua_State* lua, std::string& out, char format, int index) {
    using namespace wire;
    switch (format) {
        case 'v': WriteVarint(out, CheckInteger(lua, index)); break;
        case 'd': WriteFixed32(out, uint32_t(CheckInteger(lua, index))); break;
        case 'q': WriteFixed64(out, CheckInteger(lua, index)); break;
        case 'c': Append(out, CheckData(lua, index), false); break;
        case 's':
        case 't': Append(out, TypedBytes(lua, index, format), true); break;
        case 'b': WriteVarint(out, lua_toboolean(lua, index) ? 1 : 0); break;
        case 'f': WriteFloat(out, float(TypedNumber(lua, index, format))); break;
        case 'F': WriteDouble(out, TypedNumber(lua, index, format)); break;
        // int32 is sign-extended, so a negative one takes ten bytes.
        case 'i': WriteVarint(out, uint64_t(int64_t(int32_t(TypedInteger(lua, index, format))))); break;
        case 'j': WriteVarint(out, ZigZag32(int32_t(TypedInteger(lua, index, format)))); break;
        case 'u': WriteVarint(out, uint32_t(TypedInteger(lua, index, format))); break;
        case 'x':
        case 'y': WriteFixed32(out, uint32_t(TypedInteger(lua, index, format))); break;
        case 'I':
        case 'U': WriteVarint(out, TypedInteger(lua, index, format)); break;
        case 'J': WriteVarint(out, ZigZag64(int64_t(TypedInteger(lua, index, format)))); break;
        case 'X':
        case 'Y': WriteFixed64(out, TypedInteger(lua, index, format)); break;
        case 'S': luaL_error(lua, "unknown type message"); break;
        case 'g': luaL_error(lua, "unknown type group"); break;
        default: return false;
    }
    return true;
}

/// Raises the error that format character `format` gives when the call has no value for it, as the argument checks
/// give it for an absent argument. Returns for those that need no value, and for those that are no value characters.
void CheckPresent(lua_State* lua, char format, int index) {
    switch (format) {
        case 'v':
        case 'd':
        case 'q':
        case '#': BadArgument(lua, index, "number/string expected, got no value");
        case 'c': BadArgument(lua, index, "string/buffer/slice expected, got no value");
        case 's':
        case 't': BadArgument(lua, index, "string expected for type '%s', got no value", TypeName(format));
        default:
            if (std::string_view("fFijuxyIJUXY").find(format) != std::string_view::npos) {
                BadArgument(lua, index, "number/'#number' expected for type '%s', got no value", TypeName(format));
            }
    }
}

/// Appends the values from `first` up to `last` to `out`, as the format at `formatIndex` says. Bad format characters
/// are errors of argument 1, the format of `buffer.pack` and the buffer of `b:pack`.
void PackValues(lua_State* lua, std::string& out, int formatIndex, int first, int last) {
    size_t length = 0;
    const char* format = luaL_checklstring(lua, formatIndex, &length);
    size_t opened[kMaxNesting];
    int depth = 0;
    int index = first;
    for (const char* at = format; at < format + length; ++at) {
        if (*at == '(') {
            if (depth == kMaxNesting) luaL_error(lua, "'(' nested deeper than %d in format", kMaxNesting);
            opened[depth++] = out.size();
        } else if (*at == ')') {
            if (depth == 0) luaL_error(lua, "unexpected ')' in format");
            wire::PrefixLength(out, opened[--depth]);
        } else if (*at == '#') {
            if (index > last) CheckPresent(lua, '#', index);
            const uint64_t offset = CheckInteger(lua, index++);
            if (offset > out.size()) luaL_error(lua, "encode bytes failed");
            const size_t before = out.size();
            wire::PrefixLength(out, size_t(offset));
            // Records opened after the offset have moved by the length put in front of them.
            for (int level = 0; level < depth; ++level)
                opened[level] += opened[level] > offset ? out.size() - before : 0;
        } else {
            if (index > last) CheckPresent(lua, *at, index);
            if (!PackValue(lua, out, *at, index++)) BadArgument(lua, 1, "invalid formater: '%c'", *at);
        }
    }
    if (depth > 0) luaL_error(lua, "unmatch '(' in format");
}

int New(lua_State* lua, int first) {
    const int last = lua_gettop(lua);
    std::string& buffer = PushBuffer(lua);
    AppendData(lua, buffer, first, last);
    return 1;
}

int NewBuffer(lua_State* lua) { return New(lua, 1); }
int CallModule(lua_State* lua) { return New(lua, 2); }

int Reset(lua_State* lua) {
    std::string& buffer = CheckBuffer(lua, 1);
    buffer.clear();
    AppendData(lua, buffer, 2, lua_gettop(lua));
    lua_settop(lua, 1);
    return 1;
}

int Delete(lua_State* lua) {
    Free(CheckBuffer(lua, 1));
    return 0;
}

int Collect(lua_State* lua) {
    if (std::string* buffer = TestBuffer(lua, 1)) Free(*buffer);
    return 0;
}

int Length(lua_State* lua) {
    lua_pushinteger(lua, lua_Integer(CheckBuffer(lua, 1).size()));
    return 1;
}

int ToString(lua_State* lua) {
    lua_pushfstring(lua, "%s: %p", kBufferType, static_cast<void*>(&CheckBuffer(lua, 1)));
    return 1;
}

/// `b:pack(fmt, ...)` appends and returns `b`; `buffer.pack(fmt, ...)` returns a string. The second packs into a
/// buffer of its own, whose memory is Lua's, so that an error raised while it is filled leaks nothing. It goes on the
/// stack above every value that the format asks for, missing ones as nil, so that none is read in its place.
int Pack(lua_State* lua) {
    if (std::string* buffer = TestBuffer(lua, 1)) {
        PackValues(lua, *buffer, 2, 3, lua_gettop(lua));
        lua_settop(lua, 1);
        return 1;
    }
    size_t length = 0;
    const char* format = luaL_checklstring(lua, 1, &length);
    const auto values =
        int(length - size_t(std::count(format, format + length, '(') + std::count(format, format + length, ')')));
    const int last = lua_gettop(lua);
    if (last < 1 + values) {
        luaL_checkstack(lua, 1 + values - lua_gettop(lua) + 1, "too many values in format");
        lua_settop(lua, 1 + values);
    }
    std::string& out = PushBuffer(lua);
    PackValues(lua, out, 1, 2, last);
    lua_pushlstring(lua, out.data(), out.size());
    Free(out);
    return 1;
}

constexpr luaL_Reg kFunctions[] = {{"new", NewBuffer},   {"reset", Reset},  {"delete", Delete},
                                   {"pack", Pack},       {"tohex", ToHex},  {"result", Result},
                                   {"fromhex", FromHex}, {"__len", Length}, {"__tostring", ToString},
                                   {"__gc", Collect},    {nullptr, nullptr}};

}  // namespace

int OpenBuffer(lua_State* lua) {
    PushTypeModule(lua, kBufferType, kFunctions, CallModule);
    return 1;
}

}  // namespace engine::pb
