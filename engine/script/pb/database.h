#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::pb {

/// A field's kind: the type numbers of descriptor.proto, and `Unknown` for a field loaded without one.
/// The wire type of a kind that cannot be written: a group, which is not supported, or no kind at all.
inline constexpr uint32_t kNoWireType = 6;

enum class Kind : uint8_t {
    Unknown = 0,
    Double = 1,
    Float,
    Int64,
    Uint64,
    Int32,
    Fixed64,
    Fixed32,
    Bool,
    String,
    Group,
    Message,
    Bytes,
    Uint32,
    Enum,
    Sfixed32,
    Sfixed64,
    Sint32,
    Sint64,
};

/// "double" to "sint64", "group", "message", "enum"; "<unknown>" for `Unknown`.
const char* KindName(Kind kind);

/// The wire type that a value of that kind is written with.
constexpr uint32_t WireOf(Kind kind) {
    switch (kind) {
        case Kind::Double:
        case Kind::Fixed64:
        case Kind::Sfixed64: return 1;  // 64-bit
        case Kind::Float:
        case Kind::Fixed32:
        case Kind::Sfixed32: return 5;  // 32-bit
        case Kind::String:
        case Kind::Bytes:
        case Kind::Message: return 2;  // length-prefixed
        case Kind::Group:
        case Kind::Unknown: return kNoWireType;
        default: return 0;  // varint
    }
}

namespace detail {

template <class Word>
Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace detail

/// Whether two names are equal; most are short enough for two words of each, which may overlap.
inline bool SameName(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    const char *x = a.data(), *y = b.data();
    if (size >= 8 && size <= 16) {
        return detail::Load<uint64_t>(x) == detail::Load<uint64_t>(y) &&
               detail::Load<uint64_t>(x + size - 8) == detail::Load<uint64_t>(y + size - 8);
    }
    if (size >= 4 && size < 8) {
        return detail::Load<uint32_t>(x) == detail::Load<uint32_t>(y) &&
               detail::Load<uint32_t>(x + size - 4) == detail::Load<uint32_t>(y + size - 4);
    }
    if (size < 4) {
        for (size_t i = 0; i < size; ++i) {
            if (x[i] != y[i]) return false;
        }
        return true;
    }
    return std::memcmp(x, y, size) == 0;
}

struct Type;

/// A field of a message, or a value of an enum (then only `name` and `number` count).
struct Field {
    std::string name;
    int64_t number = 0;
    Kind kind = Kind::Unknown;
    /// For message and enum fields: the type, which may still be a placeholder.
    Type* type = nullptr;
    bool repeated = false;
    bool packed = false;
    /// The default as the descriptor wrote it.
    std::optional<std::string> defaultText;
    /// 0-based; -1 outside a oneof.
    int oneof = -1;
    /// Unique within its database, for tables that keep something per field.
    uint32_t slot = 0;
    /// Its place in its type's `fields`.
    uint32_t position = 0;

    /// `kind`, with a field whose descriptor named only its type taking the kind of that type.
    Kind EffectiveKind() const;
    bool IsMap() const;
};

/// A message or enum type. Lives as long as its database: clearing only empties it, and a later definition revives it.
struct Type {
    std::string name;           ///< ".package.Outer.Inner"
    std::string_view basename;  ///< Points into `name`.
    size_t index = 0;           ///< Its place in `Database::All`.
    bool isEnum = false;
    bool isMap = false;
    bool proto3 = false;
    /// False for a cleared type; a placeholder is live.
    bool live = true;
    /// Whether a definition, rather than a reference, made it.
    bool defined = false;
    std::vector<std::string> oneofs;
    /// Live fields in declaration order.
    std::vector<Field*> fields;
    /// Live fields in ascending number, for `pb.pack`, `pb.unpack` and `encode_order`.
    std::vector<Field*> sorted;

    const Field* FindByName(std::string_view name) const;
    const Field* FindByNumber(int64_t number) const;
    /// A field by number if `key` reads as an integer, else by name (`pb.field`).
    const Field* Find(std::string_view key) const;

private:
    friend class Database;

    static uint64_t NameHash(std::string_view name);
    /// Adds a field to `names_`, or puts it in the place of the one of the same name.
    void EnterName(Field* field);
    void PlaceName(Field* field);

    /// The fields by name, in open addressing: a power of two of slots, at most half of them used.
    std::vector<Field*> names_;
    /// Numbers below `dense_.size()` are found by index.
    std::vector<Field*> dense_;
    std::unordered_map<int64_t, Field*> byNumber_;
};

inline Kind Field::EffectiveKind() const {
    if (kind != Kind::Unknown || !type) return kind;
    return type->isEnum ? Kind::Enum : Kind::Message;
}

inline bool Field::IsMap() const { return repeated && type && type->isMap && EffectiveKind() == Kind::Message; }

/// The types that one state has loaded. Types and fields are kept until the database itself goes, so that what a
/// running encode holds stays valid whatever a hook clears.
class Database {
public:
    /// A live type of that full name (the leading point included), or null.
    const Type* Find(std::string_view name) const;
    Type* Find(std::string_view name);
    /// The type of that name, made as a placeholder if there is none.
    Type& Obtain(std::string_view name);
    /// Every type whose name was ever used, live or not, in no order.
    const std::deque<Type>& All() const { return types_; }

    /// Adds a field, or updates the one with the same name and number. Returns the field.
    Field& Define(Type& type, Field field);
    /// Empties a type: it stays as an object, but is not found, until it is defined again.
    void Kill(Type& type);
    void RemoveField(Type& type, const Field& field);

    /// Reads a serialized FileDescriptorSet. Returns the 0-based offset where reading stopped, which is the size on
    /// success; `ok` tells which.
    size_t Load(std::string_view bytes, bool& ok);

private:
    /// Brings the type's lookups, positions and its `sorted` list up to date with its `fields`.
    void Index(Type& type);
    void Enter(Type& type, Field& field);

    std::deque<Type> types_;
    std::unordered_map<std::string_view, Type*> byName_;
    std::deque<Field> fields_;
};

/// The name that a call means: a point is put in front unless it starts with one or is empty.
std::string FullName(std::string_view name);

}  // namespace engine::pb
