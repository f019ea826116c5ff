// Lua tables to protobuf bytes.

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <lua.hpp>

#include "engine/script/pb/codec.h"
#include "engine/script/pb/data.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

using namespace wire;

/// The bytes being written: a string that holds them up to `Size()`, and is kept longer than that while they are
/// written, so that each value is stored at a pointer, without a check of its own for room. `Finish` cuts it.
class Output {
public:
    explicit Output(std::string& out) : out_(out), size_(out.size()) {}

    void Finish() { out_.resize(size_); }
    size_t Size() const { return size_; }
    void Truncate(size_t size) { size_ = size; }

    void Byte(char byte) {
        *Room(1) = byte;
        ++size_;
    }

    void Varint(uint64_t value) {
        char* at = Room(kMaxVarint);
        if (value < 0x80) {
            *at = char(value);
            ++size_;
        } else {
            size_ += EncodeVarint(at, value);
        }
    }

    void Fixed32(uint32_t value) {
        char* at = Room(4);
        for (int i = 0; i < 4; ++i) at[i] = char(value >> 8 * i);
        size_ += 4;
    }

    void Fixed64(uint64_t value) {
        char* at = Room(8);
        for (int i = 0; i < 8; ++i) at[i] = char(value >> 8 * i);
        size_ += 8;
    }

    /// The length as a varint, then the bytes.
    void Bytes(std::string_view bytes) {
        Varint(bytes.size());
        if (bytes.empty()) return;
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    /// Writes the length of what follows `start`, in the byte kept for it there and as many more as it needs.
    void EndRecord(size_t start) {
        const size_t length = size_ - start - 1;
        if (length < 0x80) {
            out_[start] = char(length);
            return;
        }
        char bytes[kMaxVarint];
        const size_t size = EncodeVarint(bytes, length);
        Room(size - 1);
        char* data = out_.data();
        std::memmove(data + start + size, data + start + 1, length);
        std::memcpy(data + start, bytes, size);
        size_ += size - 1;
    }

private:
    char* Room(size_t size) {
        if (out_.size() - size_ < size) [[unlikely]]
            Grow(size);
        return out_.data() + size_;
    }

    [[gnu::noinline]] void Grow(size_t size) { out_.resize(std::max({size_ + size, 2 * out_.size(), size_t(256)})); }

    std::string& out_;
    size_t size_;
};

/// Writes the bits of a scalar by its wire type.
inline void WriteBits(uint32_t wire, uint64_t bits, Output& out) {
    switch (wire) {
        case k64Bit: out.Fixed64(bits); break;
        case k32Bit: out.Fixed32(uint32_t(bits)); break;
        default: out.Varint(bits); break;
    }
}

/// The bits of an integer of `kind` as they are written: the 32-bit kinds keep their low bits, and int32 is then
/// widened with its sign, as protobuf writes it.
uint64_t IntegerBits(Kind kind, uint64_t bits) {
    switch (kind) {
        case Kind::Int32: return uint64_t(int64_t(int32_t(bits)));
        case Kind::Uint32:
        case Kind::Fixed32:
        case Kind::Sfixed32: return uint32_t(bits);
        case Kind::Sint32: return ZigZag32(int32_t(bits));
        case Kind::Sint64: return ZigZag64(int64_t(bits));
        default: return bits;
    }
}

/// Encodes one call's values; holds nothing of its own but the call's context.
class Encoder {
public:
    explicit Encoder(Context& context) : context_(context), lua_(context.lua) {}

    static void CheckDepth(int depth) {
        if (depth > kMaxDepth) throw ScriptError{0, "stack overflow (message nested too deep)"};
    }

    /// The table at `index`, all its fields that the type knows.
    void Message(const Type& type, int index, Output& out, int depth) {
        CheckDepth(depth);
        if (!lua_checkstack(lua_, 6)) throw ScriptError{0, "stack overflow"};
        const Nesting nesting(depth);
        const int base = lua_gettop(lua_);
        if (context_.options.encodeOrder) {
            // Visited by number, and read with normal indexing, so that equal data gives equal bytes.
            for (size_t i = 0; i < type.sorted.size(); ++i) {
                const Field& field = *type.sorted[i];
                lua_getfield(lua_, index, field.name.c_str());
                if (!lua_isnil(lua_, base + 1)) Value(type, field, base + 1, out, depth);
                lua_settop(lua_, base);
            }
            return;
        }
        lua_pushnil(lua_);
        while (lua_next(lua_, index)) {
            if (lua_type(lua_, base + 1) == LUA_TSTRING) {
                size_t size;
                const char* name = lua_tolstring(lua_, base + 1, &size);
                if (const Field* field = Find(type, {name, size})) Value(type, *field, base + 2, out, depth);
            }
            lua_settop(lua_, base + 1);
        }
    }

    /// The value at `index` of one field of a message of `owner`.
    void Value(const Type& owner, const Field& field, int index, Output& out, int depth) {
        if (field.type && !field.type->live) return;
        const Kind kind = field.EffectiveKind();
        if (field.IsMap()) return Map(field, index, out, depth);
        if (field.repeated) return Repeated(owner, field, kind, index, out, depth);
        const bool omitZero = !context_.options.encodeDefaultValues && owner.proto3 && field.oneof < 0;
        Single(field, kind, index, out, depth, omitZero);
    }

private:
    /// A singular value, or one element of an unpacked repeated field.
    void Single(const Field& field, Kind kind, int index, Output& out, int depth, bool omitZero) {
        const uint32_t wire = WireOf(kind);
        if (kind == Kind::Message) {
            const int value = Hooked(field, index);
            out.Varint(Tag(uint32_t(field.number), kBytes));
            SubMessage(field, value, out, depth);
            if (value != index) lua_pop(lua_, 1);
            return;
        }
        if (wire == kBytes) {
            const std::string_view bytes = Text(field, index);
            if (omitZero && bytes.empty()) return;
            out.Varint(Tag(uint32_t(field.number), kBytes));
            out.Bytes(bytes);
            return;
        }
        const int value = kind == Kind::Enum ? Hooked(field, index) : index;
        const uint64_t bits = Bits(field, kind, value);
        if (value != index) lua_pop(lua_, 1);
        if (omitZero && bits == 0) return;
        out.Varint(Tag(uint32_t(field.number), WireType(wire)));
        WriteBits(wire, bits, out);
    }

    /// The message table at `index`, length-prefixed.
    void SubMessage(const Field& field, int index, Output& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        // One byte is kept for the length, which is all that most messages need.
        const size_t start = out.Size();
        out.Byte('\0');
        Message(*field.type, index, out, depth + 1);
        out.EndRecord(start);
    }

    void Repeated(const Type& owner, const Field& field, Kind kind, int index, Output& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        const uint32_t wire = WireOf(kind);
        const int element = lua_gettop(lua_) + 1;
        if (!field.packed || wire == kBytes || wire == kNoWireType) {
            for (int i = 1;; ++i) {
                lua_rawgeti(lua_, index, i);
                if (lua_isnil(lua_, element)) break;
                Single(field, kind, element, out, depth, false);
                lua_settop(lua_, element - 1);
            }
            lua_settop(lua_, element - 1);
            return;
        }
        lua_rawgeti(lua_, index, 1);
        const bool empty = lua_isnil(lua_, element);
        lua_settop(lua_, element - 1);
        if (empty && owner.proto3 && !context_.options.encodeDefaultValues) return;
        out.Varint(Tag(uint32_t(field.number), kBytes));
        const size_t start = out.Size();
        out.Byte('\0');
        // Numbers are read in one call, and what is none is looked at again.
        const bool numeric = kind != Kind::Bool && kind != Kind::Enum;
        for (int i = 1;; ++i) {
            lua_rawgeti(lua_, index, i);
            uint64_t bits;
            int isNumber = 0;
            const double number = numeric ? lua_tonumberx(lua_, element, &isNumber) : 0;
            if (isNumber) {
                bits = NumberBits(kind, number);
            } else {
                if (lua_isnil(lua_, element)) break;
                bits = Bits(field, kind, kind == Kind::Enum ? Hooked(field, element) : element);
            }
            WriteBits(wire, bits, out);
            lua_settop(lua_, element - 1);
        }
        lua_settop(lua_, element - 1);
        out.EndRecord(start);
    }

    /// Each pair a record of key 1 and value 2, in traversal order, with zeros left out of it.
    void Map(const Field& field, int index, Output& out, int depth) {
        if (!lua_istable(lua_, index)) Expected(field, "table expected at field '{}', got {}", index);
        const Type& entry = *field.type;
        const Field* key = entry.FindByNumber(1);
        const Field* value = entry.FindByNumber(2);
        const int top = lua_gettop(lua_) + 2;
        lua_pushnil(lua_);
        while (lua_next(lua_, index)) {
            out.Varint(Tag(uint32_t(field.number), kBytes));
            const size_t start = out.Size();
            out.Byte('\0');
            if (key) Single(*key, key->EffectiveKind(), top - 1, out, depth, true);
            if (value && !(value->type && !value->type->live)) {
                if (value->EffectiveKind() == Kind::Message) {
                    const int hooked = Hooked(*value, top);
                    const size_t before = out.Size();
                    out.Varint(Tag(uint32_t(value->number), kBytes));
                    const size_t afterTag = out.Size();
                    SubMessage(*value, hooked, out, depth);
                    // An empty message is a zero too.
                    if (out.Size() == afterTag + 1) out.Truncate(before);
                } else {
                    Single(*value, value->EffectiveKind(), top, out, depth, true);
                }
            }
            out.EndRecord(start);
            lua_settop(lua_, top - 1);
        }
    }

    /// The field of `type` named `name`, which is a key of a table. The tables of one call mostly share their keys,
    /// which are the same strings of the VM, so the fields that their texts found are kept by where the texts are.
    /// A text found there is still compared, since one that the VM freed may be where another is now, and what was
    /// found before Lua code last ran is not used, since that code may have changed the type.
    const Field* Find(const Type& type, std::string_view name) {
        const auto at = reinterpret_cast<uintptr_t>(name.data());
        Found& found = found_[(at >> 4 ^ at >> 10 ^ reinterpret_cast<uintptr_t>(&type) >> 6) % std::size(found_)];
        if (found.name == name.data() && found.type == &type && found.calls == calls_ &&
            SameName(found.field->name, name)) {
            return found.field;
        }
        const Field* field = type.FindByName(name);
        if (field) found = {name.data(), &type, field, calls_};
        return field;
    }

    /// The value at `index` after the hook of the field's type, if hooks are on and it has one: then the hook's
    /// non-nil result is pushed and its index returned.
    int Hooked(const Field& field, int index) {
        if (!context_.encodeHooks || !field.type || !context_.PushHook(context_.encodeHooks, *field.type)) return index;
        lua_pushvalue(lua_, index);
        ++calls_;
        if (lua_pcall(lua_, 1, 1, 0) != 0) throw ScriptError{ScriptError::kLuaValue, {}};
        if (!lua_isnil(lua_, -1)) return lua_gettop(lua_);
        lua_pop(lua_, 1);
        return index;
    }

    /// The bytes of a string or bytes field.
    std::string_view Text(const Field& field, int index) {
        const int type = lua_type(lua_, index);
        std::string_view bytes;
        if (type == LUA_TSTRING) {
            size_t size;
            const char* text = lua_tolstring(lua_, index, &size);
            return {text, size};
        }
        if (type == LUA_TNUMBER || !ToData(lua_, index, bytes)) {
            Expected(field, "string expected for field '{}', got {}", index);
        }
        return bytes;
    }

    /// The bits of a number read for a field of `kind`, which takes numbers.
    static uint64_t NumberBits(Kind kind, double number) {
        if (kind == Kind::Double) return std::bit_cast<uint64_t>(number);
        if (kind == Kind::Float) return std::bit_cast<uint32_t>(float(number));
        uint64_t bits = 0;
        if (NumberToInteger(number, bits) != IntegerRead::Ok) throw ScriptError{0, kNoIntegerRepresentation};
        return IntegerBits(kind, bits);
    }

    /// The bits of the value at `index` for a scalar field that is no string or bytes, as they are written.
    uint64_t Bits(const Field& field, Kind kind, int index) {
        switch (kind) {
            case Kind::Bool: return lua_toboolean(lua_, index) ? 1 : 0;
            case Kind::Enum: return EnumBits(field, index);
            case Kind::Group: throw ScriptError{0, "unknown type group"};
            case Kind::Unknown:
            case Kind::Message:
            case Kind::String:
            case Kind::Bytes: throw ScriptError{0, "unknown type <unknown>"};
            default: break;
        }
        int isNumber = 0;
        const double number = lua_tonumberx(lua_, index, &isNumber);
        if (isNumber) return NumberBits(kind, number);
        uint64_t bits = 0;
        if (kind == Kind::Double || kind == Kind::Float || ReadOther(index, bits) != IntegerRead::Ok) {
            Expected(field, "number/'#number' expected for field '{}', got {}", index);
        }
        return IntegerBits(kind, bits);
    }

    /// An integer from what is no number: a text, or a 64-bit integer of LuaJIT, which Lua code reads.
    IntegerRead ReadOther(int index, uint64_t& bits) {
        ++calls_;
        return ReadInteger(lua_, index, bits);
    }

    uint64_t EnumBits(const Field& field, int index) {
        uint64_t bits = 0;
        if (lua_type(lua_, index) == LUA_TSTRING) {
            size_t size;
            const char* text = lua_tolstring(lua_, index, &size);
            if (const Field* value = field.type ? field.type->FindByName({text, size}) : nullptr) {
                return uint64_t(value->number);
            }
            if (ReadInteger(lua_, index, bits) != IntegerRead::Ok) {
                throw ScriptError{2, fmt::format("can not encode unknown enum '{}' at field '{}'",
                                                 std::string_view(text, size), field.name)};
            }
            return bits;
        }
        // Numbers, and the 64-bit integers of LuaJIT.
        int isNumber = 0;
        const double number = lua_tonumberx(lua_, index, &isNumber);
        switch (isNumber ? NumberToInteger(number, bits) : ReadOther(index, bits)) {
            case IntegerRead::Ok: break;
            case IntegerRead::TooLarge: throw ScriptError{0, kNoIntegerRepresentation};
            case IntegerRead::NotInteger: Expected(field, "number/string expected at enum field '{}', got {}", index);
        }
        return bits;
    }

    [[noreturn]] void Expected(const Field& field, fmt::format_string<const std::string&, const char*> text,
                               int index) {
        throw ScriptError{2, fmt::format(text, field.name, luaL_typename(lua_, index))};
    }

    struct Found {
        const char* name = nullptr;
        const Type* type = nullptr;
        const Field* field = nullptr;
        uint32_t calls = 0;
    };

    Context& context_;
    lua_State* lua_;
    /// How many times Lua code may have run.
    uint32_t calls_ = 0;
    Found found_[32];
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
    Output output(out);
    Encoder(context).Message(type, index, output, depth);
    output.Finish();
}

void EncodeField(Context& context, const Type& owner, const Field& field, int index, std::string& out) {
    const int depth = tCallDepth;
    Encoder::CheckDepth(depth);
    const Nesting nesting(depth);
    Output output(out);
    Encoder(context).Value(owner, field, index, output, depth);
    output.Finish();
}

}  // namespace engine::pb
