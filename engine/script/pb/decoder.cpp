// Protobuf bytes to Lua tables, and the defaults that fill the tables the decoder makes.

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <lua.hpp>

#include "engine/script/pb/codec.h"
#include "engine/script/pb/integers.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

using namespace wire;

void PushName(lua_State* lua, const std::string& name) { lua_pushlstring(lua, name.data(), name.size()); }

/// How a new table of `type` is filled in.
DefaultMode ModeFor(const Options& options, const Type& type) {
    if (options.defaults != DefaultMode::Auto) return options.defaults;
    return type.proto3 ? DefaultMode::Values : DefaultMode::None;
}

/// The error for a message, starting at the reader's cursor, that nests too deep.
[[noreturn]] void Deep(const Reader& reader) {
    throw ScriptError{0, fmt::format("message nested too deep at offset {}", reader.Offset())};
}

bool IsScalarWire(uint32_t wire) { return wire == kVarint || wire == k64Bit || wire == k32Bit; }

class Decoder {
public:
    explicit Decoder(Context& context) : context_(context), lua_(context.lua), options_(context.options) {}

    /// Pushes a new table of `type` with the message that `reader` holds, after its hook.
    void Message(const Type& type, Reader reader, int depth) {
        if (depth > kMaxDepth) Deep(reader);
        Build(type, reader, depth);
    }

    /// As `Message`, without the limit.
    void Build(const Type& type, Reader reader, int depth) {
        if (!lua_checkstack(lua_, 8)) Deep(reader);
        const Nesting nesting(depth);
        lua_createtable(lua_, 0, int(type.fields.size()));
        const int table = lua_gettop(lua_);
        const uint64_t seen = Fill(type, reader, table, true, depth);
        Prefill(type, table, seen, depth);
        AfterHook(type);
    }

    /// Reads the fields of `reader` into the table at `table`; a table made here (`fresh`) is set raw throughout.
    /// Returns which of the first 64 fields were seen.
    uint64_t Fill(const Type& type, Reader reader, int table, bool fresh, int depth) {
        uint64_t seen = 0;
        const int base = lua_gettop(lua_);
        // The table of the repeated or map field read last, kept at base + 1 while the same field goes on.
        const Field* open = nullptr;
        int count = 0;
        for (uint32_t tag; reader.ReadVarint32(tag);) {
            const Field* field = type.FindByNumber(TagNumber(tag));
            if (!field) {
                if (!Skip(reader, tag)) break;
                continue;
            }
            if (field->type && !field->type->live) {
                if (!Skip(reader, tag)) break;
                if (!fresh) {
                    PushName(lua_, field->name);
                    lua_pushnil(lua_);
                    lua_rawset(lua_, table);
                }
                continue;
            }
            if (field->position < 64) seen |= uint64_t(1) << field->position;
            const Kind kind = field->EffectiveKind();
            const uint32_t wire = TagType(tag);
            const uint32_t natural = WireOf(kind);
            if (field->repeated) {
                const bool isMap = field->IsMap();
                const bool packed = wire == kBytes && !isMap && IsScalarWire(natural);
                if (wire != natural && !packed) Mismatch(*field, kind, natural, wire, reader);
                if (open != field) {
                    lua_settop(lua_, base);
                    count = OpenList(*field, table, fresh, isMap);
                    open = field;
                }
                if (isMap) {
                    Entry(*field, reader, base + 1, depth);
                } else if (packed) {
                    Reader values = Payload(reader);
                    while (!values.AtEnd()) {
                        Value(*field, kind, values, depth);
                        lua_rawseti(lua_, base + 1, ++count);
                    }
                } else {
                    Value(*field, kind, reader, depth);
                    lua_rawseti(lua_, base + 1, ++count);
                }
                continue;
            }
            if (wire != natural) Mismatch(*field, kind, natural, wire, reader);
            PushName(lua_, field->name);
            Value(*field, kind, reader, depth);
            lua_rawset(lua_, table);
            if (field->oneof >= 0 && size_t(field->oneof) < type.oneofs.size()) {
                PushName(lua_, type.oneofs[size_t(field->oneof)]);
                PushName(lua_, field->name);
                lua_rawset(lua_, table);
            }
        }
        lua_settop(lua_, base);
        return seen;
    }

    /// Adds to a new table what the options ask for of the fields that the bytes left out.
    void Prefill(const Type& type, int table, uint64_t seen, int depth) {
        const DefaultMode mode = ModeFor(options_, type);
        const bool values = mode == DefaultMode::Values || mode == DefaultMode::Metatable;
        const bool arrays = values ? type.proto3 || options_.decodeDefaultArray
                                   : options_.decodeDefaultArray || (type.proto3 && options_.decodeDefaultMessage);
        if (mode == DefaultMode::None && !arrays && !options_.decodeDefaultMessage) return;
        // By index: a hook of a default message may load or clear, and change the list.
        for (size_t i = 0; i < type.fields.size(); ++i) {
            const Field* field = type.fields[i];
            if (field->position < 64 ? (seen >> field->position & 1) != 0 : Present(table, *field)) continue;
            if (field->oneof >= 0 || (field->type && !field->type->live)) continue;
            if (field->repeated) {
                if (!arrays) continue;
                PushName(lua_, field->name);
                NewList(field->IsMap());
            } else if (field->EffectiveKind() == Kind::Message) {
                if (!options_.decodeDefaultMessage || Building(*field->type)) continue;
                PushName(lua_, field->name);
                if (!Default(*field->type, depth + 1)) {
                    lua_pop(lua_, 1);
                    continue;
                }
            } else {
                if (mode != DefaultMode::Values) continue;
                PushName(lua_, field->name);
                if (!PushFieldDefault(context_, type, *field)) {
                    lua_pop(lua_, 1);
                    continue;
                }
            }
            lua_rawset(lua_, table);
        }
        if (mode == DefaultMode::Metatable) {
            PushDefaults(type);
            lua_setmetatable(lua_, table);
        }
    }

    /// Pushes a new table of `type` as if decoded from no bytes, and returns true. The tables of a message nested as
    /// deep as the bytes may nest get theirs too; a chain of default messages stops where it passes the limit again,
    /// and false is returned there.
    bool Default(const Type& type, int depth) {
        if (depth > 2 * kMaxDepth) return false;
        building_.push_back(&type);
        Build(type, Reader(), depth);
        building_.pop_back();
        return true;
    }

    /// Pushes one value of the field, read from `reader`, whose wire type has been checked; a sub-message is read
    /// whole.
    void Value(const Field& field, Kind kind, Reader& reader, int depth) {
        const Int64Mode mode = options_.int64;
        uint64_t bits = 0;
        switch (WireOf(kind)) {
            case kVarint:
                if (!reader.ReadVarint(bits)) Invalid("varint", reader);
                break;
            case k64Bit:
                if (!reader.ReadFixed64(bits)) Invalid("fixed64", reader);
                break;
            case k32Bit: {
                uint32_t low;
                if (!reader.ReadFixed32(low)) Invalid("fixed32", reader);
                bits = low;
                break;
            }
            case kBytes: {
                const Reader payload = Payload(reader);
                if (kind == Kind::Message) return Message(*field.type, payload, depth + 1);
                lua_pushlstring(lua_, payload.at, payload.Left());
                return;
            }
            default:
                // A group, or a field that was loaded without a type, met by a tag of its own impossible wire type.
                throw ScriptError{0, fmt::format("unknown type {} ({})", KindName(kind), int(kind))};
        }
        switch (kind) {
            case Kind::Double: lua_pushnumber(lua_, std::bit_cast<double>(bits)); break;
            case Kind::Float: lua_pushnumber(lua_, std::bit_cast<float>(uint32_t(bits))); break;
            case Kind::Bool: lua_pushboolean(lua_, bits != 0); break;
            case Kind::Int32:
            case Kind::Sfixed32: lua_pushnumber(lua_, int32_t(bits)); break;
            case Kind::Uint32:
            case Kind::Fixed32: lua_pushnumber(lua_, uint32_t(bits)); break;
            case Kind::Sint32: lua_pushnumber(lua_, UnZigZag32(uint32_t(bits))); break;
            case Kind::Int64:
            case Kind::Sfixed64: PushSigned(lua_, int64_t(bits), mode); break;
            case Kind::Sint64: PushSigned(lua_, UnZigZag64(bits), mode); break;
            case Kind::Enum: Enum(field, bits); break;
            default: PushUnsigned(lua_, bits, mode); break;
        }
    }

    /// Pushes the hook's result in place of the value on top, if hooks are on and the type has one.
    void AfterHook(const Type& type) {
        if (!context_.decodeHooks || !context_.PushHook(context_.decodeHooks, type)) return;
        lua_pushvalue(lua_, -2);
        if (lua_pcall(lua_, 1, 1, 0) != 0) throw ScriptError{ScriptError::kLuaValue, {}};
        if (lua_isnil(lua_, -1)) {
            lua_pop(lua_, 1);
        } else {
            lua_replace(lua_, -2);
        }
    }

    /// Pushes the state's cached default table of `type` (`pb.defaults`), made now if there is none.
    void PushDefaults(const Type& type) {
        lua_pushlightuserdata(lua_, const_cast<Type*>(&type));
        lua_rawget(lua_, context_.defaults);
        if (!lua_isnil(lua_, -1)) return;
        lua_pop(lua_, 1);
        lua_createtable(lua_, 0, int(type.fields.size()));
        // By index: a finaliser that runs while Lua allocates may load or clear, and change the list.
        for (size_t i = 0; i < type.fields.size(); ++i) {
            const Field* field = type.fields[i];
            if (field->repeated || field->oneof >= 0 || field->EffectiveKind() == Kind::Message) continue;
            PushName(lua_, field->name);
            if (PushFieldDefault(context_, type, *field)) {
                lua_rawset(lua_, -3);
            } else {
                lua_pop(lua_, 1);
            }
        }
        lua_pushvalue(lua_, -1);
        lua_setfield(lua_, -2, "__index");
        lua_pushlightuserdata(lua_, const_cast<Type*>(&type));
        lua_pushvalue(lua_, -2);
        lua_rawset(lua_, context_.defaults);
    }

    /// Pushes a value for each field, in ascending number, and returns their count; `depth` is the message's.
    int Unpack(const Type& type, Reader reader, int depth) {
        if (depth > kMaxDepth) Deep(reader);
        const Nesting nesting(depth);
        const std::vector<Field*> fields = type.sorted;
        if (!lua_checkstack(lua_, int(fields.size()) + 8)) throw ScriptError{0, "too many fields to unpack"};
        const int base = lua_gettop(lua_);
        for (size_t i = 0; i < fields.size(); ++i) lua_pushnil(lua_);
        const Field* last = nullptr;
        int count = 0;
        for (uint32_t tag; reader.ReadVarint32(tag);) {
            const Field* field = type.FindByNumber(TagNumber(tag));
            const auto at = std::find(fields.begin(), fields.end(), field);
            if (!field || at == fields.end() || (field->type && !field->type->live)) {
                if (!Skip(reader, tag)) break;
                last = nullptr;
                continue;
            }
            const int slot = base + 1 + int(at - fields.begin());
            const Kind kind = field->EffectiveKind();
            const uint32_t wire = TagType(tag), natural = WireOf(kind);
            const bool isMap = field->IsMap();
            const bool packed = field->repeated && wire == kBytes && !isMap && IsScalarWire(natural);
            if (wire != natural && !packed) Mismatch(*field, kind, natural, wire, reader);
            if (!field->repeated) {
                Value(*field, kind, reader, depth);
                lua_replace(lua_, slot);
                last = field;
                continue;
            }
            // Elements are gathered while they follow each other.
            if (last != field) {
                lua_newtable(lua_);
                lua_replace(lua_, slot);
                count = 0;
                last = field;
            }
            if (isMap) {
                Entry(*field, reader, slot, depth);
            } else if (packed) {
                Reader values = Payload(reader);
                while (!values.AtEnd()) {
                    Value(*field, kind, values, depth);
                    lua_rawseti(lua_, slot, ++count);
                }
            } else {
                Value(*field, kind, reader, depth);
                lua_rawseti(lua_, slot, ++count);
            }
        }
        const DefaultMode mode = ModeFor(options_, type);
        if (mode != DefaultMode::Values && mode != DefaultMode::Metatable) return int(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& field = *fields[i];
            const int slot = base + 1 + int(i);
            if (!lua_isnil(lua_, slot) || (field.type && !field.type->live)) continue;
            // Absent fields get the default of one value, even a repeated one: a map its entry's.
            if (field.EffectiveKind() == Kind::Message && field.type) {
                if (!Default(*field.type, depth + 1)) continue;
            } else if (!PushFieldDefault(context_, type, field)) {
                continue;
            }
            lua_replace(lua_, slot);
        }
        return int(fields.size());
    }

private:
    /// Steps over the value of a field that is not read. A value that cannot be stepped over (it runs past the end, or
    /// is a group without its end) ends the message, for what follows its tag is its own bytes and not fields; false
    /// then. A tag of a wire type that has no value ends nothing but itself.
    static bool Skip(Reader& reader, uint32_t tag) {
        if (reader.SkipValue(tag)) return true;
        const uint32_t wire = TagType(tag);
        return wire == kGroupEnd || wire > k32Bit;
    }

    bool Present(int table, const Field& field) {
        PushName(lua_, field.name);
        lua_rawget(lua_, table);
        const bool present = !lua_isnil(lua_, -1);
        lua_pop(lua_, 1);
        return present;
    }

    bool Building(const Type& type) const {
        return std::find(building_.begin(), building_.end(), &type) != building_.end();
    }

    /// Pushes the table that a repeated or map field collects into, and returns its length.
    int OpenList(const Field& field, int table, bool fresh, bool isMap) {
        PushName(lua_, field.name);
        if (fresh) {
            lua_rawget(lua_, table);
        } else {
            lua_gettable(lua_, table);
        }
        if (!lua_istable(lua_, -1)) {
            lua_pop(lua_, 1);
            NewList(isMap);
            PushName(lua_, field.name);
            lua_pushvalue(lua_, -2);
            lua_rawset(lua_, table);
            return 0;
        }
        // A table that was there before the call gets `*array` or `*map` unless it has a metatable of its own.
        if (const int meta = isMap ? context_.mapMeta : context_.arrayMeta; meta && !fresh) {
            if (lua_getmetatable(lua_, -1)) {
                lua_pop(lua_, 1);
            } else {
                lua_pushvalue(lua_, meta);
                lua_setmetatable(lua_, -2);
            }
        }
        return isMap ? 0 : int(lua_objlen(lua_, -1));
    }

    void NewList(bool isMap) {
        lua_newtable(lua_);
        if (const int meta = isMap ? context_.mapMeta : context_.arrayMeta) {
            lua_pushvalue(lua_, meta);
            lua_setmetatable(lua_, -2);
        }
    }

    /// One key and value into the map at `map`. What is missing gets the zero of its kind.
    void Entry(const Field& field, Reader& reader, int map, int depth) {
        Reader entry = Payload(reader);
        const Type& type = *field.type;
        const Field* key = type.FindByNumber(1);
        const Field* value = type.FindByNumber(2);
        const int top = lua_gettop(lua_);
        lua_pushnil(lua_);
        lua_pushnil(lua_);
        for (uint32_t tag; entry.ReadVarint32(tag);) {
            const Field* part = TagNumber(tag) == 1 ? key : TagNumber(tag) == 2 ? value : nullptr;
            if (!part || (part->type && !part->type->live)) {
                // Here one that cannot be stepped over is stepped over just after its tag, as lua-protobuf reads
                // entries.
                entry.SkipValue(tag);
                continue;
            }
            const Kind kind = part->EffectiveKind();
            if (TagType(tag) != WireOf(kind)) Mismatch(*part, kind, WireOf(kind), TagType(tag), entry);
            Value(*part, kind, entry, depth);
            lua_replace(lua_, top + int(TagNumber(tag)));
        }
        for (int i = 1; i <= 2; ++i) {
            const Field* part = i == 1 ? key : value;
            if (lua_isnil(lua_, top + i) && part) {
                Zero(*part, depth);
                lua_replace(lua_, top + i);
            }
        }
        // A key that Lua cannot index by (nil, or NaN from a hand-made schema) drops the entry.
        if (!lua_isnil(lua_, top + 1) && lua_rawequal(lua_, top + 1, top + 1)) {
            lua_rawset(lua_, map);
        }
        lua_settop(lua_, top);
    }

    /// Pushes the zero of a map entry's missing key or value.
    void Zero(const Field& field, int depth) {
        switch (field.EffectiveKind()) {
            case Kind::String:
            case Kind::Bytes: lua_pushliteral(lua_, ""); break;
            case Kind::Bool: lua_pushboolean(lua_, false); break;
            case Kind::Message:
                if (!field.type || !Default(*field.type, depth + 1)) lua_pushnil(lua_);
                break;
            case Kind::Enum: {
                const Field* zero = options_.enumAsName && field.type ? field.type->FindByNumber(0) : nullptr;
                if (zero) {
                    PushName(lua_, zero->name);
                } else {
                    lua_pushnumber(lua_, 0);
                }
                break;
            }
            default: lua_pushnumber(lua_, 0); break;
        }
    }

    void Enum(const Field& field, uint64_t bits) {
        const Field* value = options_.enumAsName && field.type ? field.type->FindByNumber(int32_t(bits)) : nullptr;
        if (value) {
            PushName(lua_, value->name);
        } else {
            PushUnsigned(lua_, bits, options_.int64);
        }
        if (field.type) AfterHook(*field.type);
    }

    /// The length-prefixed value at the cursor, as a reader that still counts offsets from the top-level input.
    Reader Payload(Reader& reader) {
        const size_t lengthAt = reader.Offset();
        uint64_t length;
        if (!reader.ReadVarint(length))
            throw ScriptError{0, fmt::format("invalid bytes length: 0 (at offset {})", lengthAt)};
        if (length > UINT32_MAX) {
            throw ScriptError{0,
                              fmt::format("invalid bytes length: {} (at offset {})", int32_t(length), reader.Offset())};
        }
        if (length > reader.Left()) {
            throw ScriptError{0, fmt::format("unfinished bytes (len {} at offset {})", length, reader.Offset())};
        }
        Reader payload(reader.begin, reader.at, reader.at + length);
        reader.at += length;
        return payload;
    }

    [[noreturn]] static void Invalid(const char* what, const Reader& reader) {
        throw ScriptError{0, fmt::format("invalid {} value at offset {}", what, reader.Offset())};
    }

    [[noreturn]] static void Mismatch(const Field& field, Kind kind, uint32_t want, uint32_t have,
                                      const Reader& reader) {
        throw ScriptError{0,
                          fmt::format("type mismatch for {}{}field '{}' at offset {}, {} expected for type {}, got {}",
                                      field.packed ? "packed " : "", field.repeated ? "repeated " : "", field.name,
                                      reader.Offset(), WireTypeName(want), KindName(kind), WireTypeName(have))};
    }

    Context& context_;
    lua_State* lua_;
    const Options& options_;
    /// The types whose default tables are being made, so that a type that holds itself stops.
    std::vector<const Type*> building_;
};

/// The declared default of a number field, read as base-10.
template <class Number>
bool ParseNumber(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void DecodeMessage(Context& context, const Type& type, std::string_view bytes, int into) {
    Decoder decoder(context);
    const int depth = tCallDepth;
    if (!into) return decoder.Message(type, Reader(bytes), depth);
    if (depth > kMaxDepth) Deep(Reader(bytes));
    const Nesting nesting(depth);
    decoder.Fill(type, Reader(bytes), into, false, depth);
    lua_pushvalue(context.lua, into);
    decoder.AfterHook(type);
}

int UnpackMessage(Context& context, const Type& type, std::string_view bytes) {
    // Maps and arrays come back plain.
    context.arrayMeta = context.mapMeta = 0;
    return Decoder(context).Unpack(type, Reader(bytes), tCallDepth);
}

bool PushFieldDefault(Context& context, const Type& owner, const Field& field) {
    lua_State* lua = context.lua;
    const std::optional<std::string>& text = field.defaultText;
    const bool proto3 = owner.proto3;
    switch (const Kind kind = field.EffectiveKind()) {
        case Kind::String:
        case Kind::Bytes:
            if (!text && !proto3) return false;
            lua_pushlstring(lua, text ? text->data() : "", text ? text->size() : 0);
            return true;
        case Kind::Bool:
            if (text && (*text == "true" || *text == "false")) {
                lua_pushboolean(lua, *text == "true");
                return true;
            }
            if (text || !proto3) return false;
            lua_pushboolean(lua, false);
            return true;
        case Kind::Double:
        case Kind::Float: {
            double number = 0;
            if (text) {
                char* end = nullptr;
                number = std::strtod(text->c_str(), &end);
                if (end == text->c_str() || *end != '\0') return false;
            } else if (!proto3) {
                return false;
            }
            lua_pushnumber(lua, kind == Kind::Float ? double(float(number)) : number);
            return true;
        }
        case Kind::Enum: {
            const Type* type = field.type;
            const Field* value = text && type ? type->FindByName(*text) : nullptr;
            if (!value) {
                if (!proto3) return false;
                value = type ? type->FindByNumber(0) : nullptr;
            }
            if (value && context.options.enumAsName) {
                PushName(lua, value->name);
            } else {
                PushUnsigned(lua, value ? uint64_t(value->number) : 0, context.options.int64);
            }
            return true;
        }
        case Kind::Message:
        case Kind::Group:
        case Kind::Unknown: return false;
        default: {
            if (!text) {
                if (!proto3) return false;
                lua_pushnumber(lua, 0);
                return true;
            }
            const bool isSigned = kind == Kind::Int32 || kind == Kind::Int64 || kind == Kind::Sint32 ||
                                  kind == Kind::Sint64 || kind == Kind::Sfixed32 || kind == Kind::Sfixed64;
            if (isSigned) {
                int64_t number;
                if (!ParseNumber(*text, number)) return false;
                PushSigned(lua, number, context.options.int64);
            } else {
                uint64_t number;
                if (!ParseNumber(*text, number)) return false;
                PushUnsigned(lua, number, context.options.int64);
            }
            return true;
        }
    }
}

void PushDefaults(Context& context, const Type& type) { Decoder(context).PushDefaults(type); }

}  // namespace engine::pb
