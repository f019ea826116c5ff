// Lua tables to protobuf bytes.

#include <fmt/core.h>

#include <bit>
#include <lua.hpp>

#include "engine/script/pb/codec.h"
#include "engine/script/pb/data.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

using namespace wire;

/// A scalar read from Lua, before it is written.
struct Scalar {
    uint64_t bits = 0;
    std::string_view bytes;
    bool zero = false;
};

/// Encodes one call's values; holds nothing of its own but the call's context.
class Encoder {
public:
    explicit Encoder(Context& context) : context_(context), lua_(context.lua) {}

    /// The table at `index`, all its fields that the type knows.
    void Message(const Type& type, int index, std::string& out, int depth) {
        CheckDepth(depth);
        if (!lua_checkstack(lua_, 6)) throw ScriptError{0, "stack overflow"};
        const Nesting nesting(depth);
        if (context_.options.encodeOrder) {
            // Visited by number, and read with normal indexing, so that equal data gives equal bytes.
            for (size_t i = 0; i < type.sorted.size(); ++i) {
                const Field& field = *type.sorted[i];
                lua_getfield(lua_, index, field.name.c_str());
                if (!lua_isnil(lua_, -1)) Value(type, field, lua_gettop(lua_), out, depth);
                lua_pop(lua_, 1);
            }
            return;
        }
        lua_pushnil(lua_);
        while (lua_next(lua_, index)) {
            if (lua_type(lua_, -2) == LUA_TSTRING) {
                size_t size;
                const char* name = lua_tolstring(lua_, -2, &size);
                if (const Field* field = type.FindByName({name, size}))
                    Value(type, *field, lua_gettop(lua_), out, depth);
            }
            lua_pop(lua_, 1);
        }
    }

    /// The value at `index` of one field of a message of `owner`.
    void Value(const Type& owner, const Field& field, int index, std::string& out, int depth) {
        if (field.type && !field.type->live) return;
        const Kind kind = field.EffectiveKind();
        if (field.IsMap()) return Map(field, index, out, depth);
        if (field.repeated) return Repeated(owner, field, kind, index, out, depth);
        const bool omitZero = !context_.options.encodeDefaultValues && owner.proto3 && field.oneof < 0;
        Single(field, kind, index, out, depth, omitZero);
    }

    static void CheckDepth(int depth) {
        if (depth > kMaxDepth) throw ScriptError{0, "stack overflow (message nested too deep)"};
    }

private:
    /// A singular value, or one element of an unpacked repeated field.
    void Single(const Field& field, Kind kind, int index, std::string& out, int depth, bool omitZero) {
        if (kind == Kind::Message) {
            const int value = Hooked(field, index);
            WriteVarint(out, Tag(uint32_t(field.number), kBytes));
            SubMessage(field, value, out, depth);
            if (value != index) lua_pop(lua_, 1);
            return;
        }
        const int value = kind == Kind::Enum ? Hooked(field, index) : index;
        const Scalar scalar = Read(field, kind, value);
        if (value != index) lua_pop(lua_, 1);
        if (omitZero && scalar.zero) return;
        WriteVarint(out, Tag(uint32_t(field.number), wire::WireType(WireOf(kind))));
        Write(kind, scalar, out);
    }

    /// The message table at `index`, length-prefixed.
    void SubMessage(const Field& field, int index, std::string& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        // One byte is kept for the length, which is all that most messages need.
        const size_t start = out.size();
        out.push_back('\0');
        Message(*field.type, index, out, depth + 1);
        EndRecord(out, start);
    }

    /// Writes the length of what follows `start`, in the byte kept for it there and as many more as it needs.
    static void EndRecord(std::string& out, size_t start) {
        const size_t size = out.size() - start - 1;
        if (size < 0x80) {
            out[start] = char(size);
        } else {
            char bytes[kMaxVarint];
            out.replace(start, 1, bytes, EncodeVarint(bytes, size));
        }
    }

    void Repeated(const Type& owner, const Field& field, Kind kind, int index, std::string& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        const bool packed = field.packed && WireOf(kind) != kBytes && WireOf(kind) != kNoWireType;
        if (!packed) {
            for (int i = 1;; ++i) {
                lua_rawgeti(lua_, index, i);
                const int element = lua_gettop(lua_);
                if (lua_isnil(lua_, element)) break;
                Single(field, kind, element, out, depth, false);
                lua_settop(lua_, element - 1);
            }
            lua_pop(lua_, 1);
            return;
        }
        lua_rawgeti(lua_, index, 1);
        const bool empty = lua_isnil(lua_, -1);
        lua_pop(lua_, 1);
        if (empty && owner.proto3 && !context_.options.encodeDefaultValues) return;
        WriteVarint(out, Tag(uint32_t(field.number), kBytes));
        const size_t start = out.size();
        out.push_back('\0');
        for (int i = 1;; ++i) {
            lua_rawgeti(lua_, index, i);
            const int element = lua_gettop(lua_);
            if (lua_isnil(lua_, element)) break;
            Write(kind, Read(field, kind, kind == Kind::Enum ? Hooked(field, element) : element), out);
            lua_settop(lua_, element - 1);
        }
        lua_pop(lua_, 1);
        EndRecord(out, start);
    }

    /// Each pair a record of key 1 and value 2, in traversal order, with zeros left out of it.
    void Map(const Field& field, int index, std::string& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        const Type& entry = *field.type;
        const Field* key = entry.FindByNumber(1);
        const Field* value = entry.FindByNumber(2);
        lua_pushnil(lua_);
        while (lua_next(lua_, index)) {
            const int top = lua_gettop(lua_);
            WriteVarint(out, Tag(uint32_t(field.number), kBytes));
            const size_t start = out.size();
            out.push_back('\0');
            if (key) Single(*key, key->EffectiveKind(), top - 1, out, depth, true);
            if (value && !(value->type && !value->type->live)) {
                if (value->EffectiveKind() == Kind::Message) {
                    const int hooked = Hooked(*value, top);
                    const size_t before = out.size();
                    WriteVarint(out, Tag(uint32_t(value->number), kBytes));
                    const size_t afterTag = out.size();
                    SubMessage(*value, hooked, out, depth);
                    // An empty message is a zero too.
                    if (out.size() == afterTag + 1) out.resize(before);
                } else {
                    Single(*value, value->EffectiveKind(), top, out, depth, true);
                }
            }
            EndRecord(out, start);
            lua_settop(lua_, top - 1);
        }
    }

    /// The value at `index` after the hook of the field's type, if hooks are on and it has one: then the hook's
    /// non-nil result is pushed and its index returned.
    int Hooked(const Field& field, int index) {
        if (!context_.encodeHooks || !field.type || !context_.PushHook(context_.encodeHooks, *field.type)) return index;
        lua_pushvalue(lua_, index);
        if (lua_pcall(lua_, 1, 1, 0) != 0) throw ScriptError{ScriptError::kLuaValue, {}};
        if (!lua_isnil(lua_, -1)) return lua_gettop(lua_);
        lua_pop(lua_, 1);
        return index;
    }

    Scalar Read(const Field& field, Kind kind, int index) {
        Scalar scalar;
        switch (kind) {
            case Kind::Double:
            case Kind::Float: {
                if (!lua_isnumber(lua_, index)) {
                    Expected(field, "number/'#number' expected for field '{}', got {}", index);
                }
                const double number = lua_tonumber(lua_, index);
                scalar.bits =
                    kind == Kind::Float ? std::bit_cast<uint32_t>(float(number)) : std::bit_cast<uint64_t>(number);
                scalar.zero = scalar.bits == 0;
                return scalar;
            }
            case Kind::Bool:
                scalar.bits = lua_toboolean(lua_, index) ? 1 : 0;
                scalar.zero = scalar.bits == 0;
                return scalar;
            case Kind::String:
            case Kind::Bytes:
                if (lua_type(lua_, index) == LUA_TNUMBER || !ToData(lua_, index, scalar.bytes)) {
                    Expected(field, "string expected for field '{}', got {}", index);
                }
                scalar.zero = scalar.bytes.empty();
                return scalar;
            case Kind::Enum: return ReadEnum(field, index);
            case Kind::Group: throw ScriptError{0, "unknown type group"};
            case Kind::Unknown:
            case Kind::Message: throw ScriptError{0, "unknown type <unknown>"};
            default: break;
        }
        switch (ReadInteger(lua_, index, scalar.bits)) {
            case IntegerRead::Ok: break;
            case IntegerRead::TooLarge: throw ScriptError{0, kNoIntegerRepresentation};
            case IntegerRead::NotInteger: Expected(field, "number/'#number' expected for field '{}', got {}", index);
        }
        // The 32-bit kinds keep their low bits; int32 is then widened with its sign, as protobuf writes it.
        if (kind == Kind::Int32) scalar.bits = uint64_t(int64_t(int32_t(scalar.bits)));
        if (kind == Kind::Uint32 || kind == Kind::Fixed32 || kind == Kind::Sfixed32)
            scalar.bits = uint32_t(scalar.bits);
        if (kind == Kind::Sint32) scalar.bits = ZigZag32(int32_t(scalar.bits));
        if (kind == Kind::Sint64) scalar.bits = ZigZag64(int64_t(scalar.bits));
        scalar.zero = scalar.bits == 0;
        return scalar;
    }

    Scalar ReadEnum(const Field& field, int index) {
        Scalar scalar;
        const int type = lua_type(lua_, index);
        if (type == LUA_TSTRING) {
            size_t size;
            const char* text = lua_tolstring(lua_, index, &size);
            if (const Field* value = field.type ? field.type->FindByName({text, size}) : nullptr) {
                scalar.bits = uint64_t(value->number);
            } else if (ReadInteger(lua_, index, scalar.bits) != IntegerRead::Ok) {
                throw ScriptError{2, fmt::format("can not encode unknown enum '{}' at field '{}'",
                                                 std::string_view(text, size), field.name)};
            }
        } else {
            // Numbers, and the 64-bit integers of LuaJIT.
            switch (ReadInteger(lua_, index, scalar.bits)) {
                case IntegerRead::Ok: break;
                case IntegerRead::TooLarge: throw ScriptError{0, kNoIntegerRepresentation};
                case IntegerRead::NotInteger:
                    Expected(field, "number/string expected at enum field '{}', got {}", index);
            }
        }
        scalar.zero = scalar.bits == 0;
        return scalar;
    }

    static void Write(Kind kind, const Scalar& scalar, std::string& out) {
        switch (WireOf(kind)) {
            case kVarint: WriteVarint(out, scalar.bits); break;
            case k64Bit: WriteFixed64(out, scalar.bits); break;
            case k32Bit: WriteFixed32(out, uint32_t(scalar.bits)); break;
            default: WriteBytes(out, scalar.bytes); break;
        }
    }

    [[noreturn]] void Expected(const Field& field, fmt::format_string<const std::string&, const char*> text,
                               int index) {
        throw ScriptError{2, fmt::format(text, field.name, luaL_typename(lua_, index))};
    }

    Context& context_;
    lua_State* lua_;
};

}  // namespace

void EncodeMessage(Context& context, const Type& type, int index, std::string& out, bool withHook) {
    lua_State* lua = context.lua;
    const int depth = tCallDepth;
    Encoder::CheckDepth(depth);
    const Nesting nesting(depth);
    if (withHook && context.encodeHooks && context.PushHook(context.encodeHooks, type)) {
        lua_pushvalue(lua, index);
        if (lua_pcall(lua, 1, 1, 0) != 0) throw ScriptError{ScriptError::kLuaValue, {}};
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
        } else {
            index = lua_gettop(lua);
            if (!lua_istable(lua, index)) {
                throw ScriptError{2, fmt::format("table expected, got {}", luaL_typename(lua, index))};
            }
        }
    }
    Encoder(context).Message(type, index, out, depth);
}

void EncodeField(Context& context, const Type& owner, const Field& field, int index, std::string& out) {
    const int depth = tCallDepth;
    Encoder::CheckDepth(depth);
    const Nesting nesting(depth);
    Encoder(context).Value(owner, field, index, out, depth);
}

}  // namespace engine::pb
