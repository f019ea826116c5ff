// Reading serialized FileDescriptorSets into a `Database`: only what encoding and decoding need, and the rest skipped.

#include <algorithm>
#include <optional>

#include "engine/script/pb/database.h"
#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

using namespace wire;

/// Where reading stopped, thrown out of the loader's recursion.
struct Malformed {
    // Points into the buffer given to `Load`, which subtracts the buffer's start from it to get an
    // offset.
    const char* at;
};

/// Schemas nest messages far less deep than this; hostile bytes could nest them thousands deep.
constexpr int kMaxNesting = 100;

/// The largest field number: a tag holds it in 29 bits.
constexpr int64_t kMaxFieldNumber = (int64_t(1) << 29) - 1;

/// One field of a record, as `Walk` hands it over. Only varints and length-prefixed values are of use here.
struct Item {
    uint32_t number;
    bool isBytes;
    // Stays 0 when the item is length-prefixed.
    uint64_t varint;
    // A view into the loaded buffer, not a copy, so whatever outlives the load is copied into a
    // `std::string`.
    std::string_view bytes;
};

/// What a FieldDescriptorProto says.
struct FieldRecord {
    std::string name, extendee, typeName;
    // Kept optional so that a default of empty text differs from no default at all.
    std::optional<std::string> defaultText;
    // Three states: unset leaves the choice to the file's syntax, while an explicit false turns
    // packing off even in proto3.
    std::optional<bool> packed;
    int64_t number = 0;
    int oneof = -1;
    Kind kind = Kind::Unknown;
    bool repeated = false;
};

// Descends from set to file to message by handing each nested record's bytes to another `Walk`.
// Files and messages are walked twice, because fields may come in any order and the names and
// flags that the contents depend on must be known first.
class Loader {
public:
    Loader(Database& database, std::string_view bytes) : database_(database), begin_(bytes.data()) {}

    void Set(std::string_view bytes) {
        Walk(bytes, [&](const Item& item) {
            if (item.number == 1 && item.isBytes) File(item.bytes);
        });
    }

private:
    /// Calls `visit` for each field of the record; throws `Malformed` where the structure breaks.
    template <class Visit>
    void Walk(std::string_view record, Visit&& visit) {
        // Bounded by the record rather than the buffer, so a nested length cannot reach into what
        // follows its parent.
        Reader reader(begin_, record.data(), record.data() + record.size());
        while (!reader.AtEnd()) {
            uint32_t tag;
            if (!reader.ReadVarint32(tag)) throw Malformed{reader.at};
            // Remembered before the value is read, so that a failure is reported at the value's
            // start and not wherever the reader gave up.
            const char* value = reader.at;
            Item item{TagNumber(tag), TagType(tag) == kBytes, 0, {}};
            // Other wire types are still stepped over, to find the next tag and to notice a broken
            // structure, but are not handed to `visit`.
            const bool read = TagType(tag) == kVarint ? reader.ReadVarint(item.varint)
                              : item.isBytes          ? reader.ReadBytes(item.bytes)
                                                      : reader.SkipValue(tag);
            if (!read) throw Malformed{value};
            if (TagType(tag) == kVarint || item.isBytes) visit(item);
        }
    }

    // The position reported is the start of the record that lacks something, as a missing field
    // has no position of its own.
    static void Require(bool holds, std::string_view record) {
        if (!holds) throw Malformed{record.data()};
    }

    // Package and syntax are gathered first, as both shape every definition below. With package
    // `game`, message `Unit` becomes `.game.Unit`; without a package it is `.Unit`.
    void File(std::string_view record) {
        std::string scope;
        bool proto3 = false;
        Walk(record, [&](const Item& item) {
            if (item.number == 2 && item.isBytes) scope = '.' + std::string(item.bytes);
            if (item.number == 12 && item.isBytes) proto3 = item.bytes == "proto3";
        });
        // A package that is present but empty would otherwise give names with two leading points.
        if (scope == ".") scope.clear();
        Walk(record, [&](const Item& item) {
            if (!item.isBytes) return;
            if (item.number == 4) Message(item.bytes, scope, proto3, 1);
            if (item.number == 5) Enum(item.bytes, scope);
            if (item.number == 7) Extension(item.bytes, proto3);
        });
    }

    void Message(std::string_view record, const std::string& scope, bool proto3, int depth) {
        // Top-level messages have depth 1, so 100 levels pass and the 101st throws before its
        // contents are walked.
        Require(depth <= kMaxNesting, record);
        std::string name;
        bool isMap = false;
        std::vector<std::string> oneofs;
        Walk(record, [&](const Item& item) {
            if (!item.isBytes) return;
            if (item.number == 1) name = item.bytes;
            if (item.number == 7) {
                Walk(item.bytes, [&](const Item& option) {
                    if (option.number == 7 && !option.isBytes) isMap = option.varint != 0;
                });
            }
            if (item.number == 8) {
                // Added before its name is read, so a nameless oneof still takes its place and the
                // indexes held by fields keep matching.
                std::string& oneof = oneofs.emplace_back();
                Walk(item.bytes, [&](const Item& part) {
                    if (part.number == 1 && part.isBytes) oneof = part.bytes;
                });
            }
        });
        Require(!name.empty(), record);

        const std::string fullName = scope + '.' + name;
        // This reference is used while nested messages and fields obtain further types, so the
        // database must not move a type when it adds others.
        Type& type = Define(fullName);
        type.isEnum = false;
        type.isMap = isMap;
        type.proto3 = proto3;
        type.oneofs = std::move(oneofs);
        Walk(record, [&](const Item& item) {
            if (!item.isBytes) return;
            if (item.number == 2) database_.Define(type, MakeField(Read(item.bytes), proto3));
            if (item.number == 3) Message(item.bytes, fullName, proto3, depth + 1);
            if (item.number == 4) Enum(item.bytes, fullName);
            if (item.number == 6) Extension(item.bytes, proto3);
        });
    }

    void Enum(std::string_view record, const std::string& scope) {
        std::string name;
        Walk(record, [&](const Item& item) {
            if (item.number == 1 && item.isBytes) name = item.bytes;
        });
        Require(!name.empty(), record);
        Type& type = Define(scope + '.' + name);
        type.isEnum = true;
        type.isMap = false;
        Walk(record, [&](const Item& item) {
            if (item.number != 2 || !item.isBytes) return;
            Field value;
            Walk(item.bytes, [&](const Item& part) {
                if (part.number == 1 && part.isBytes) value.name = part.bytes;
                // Negative values arrive sign-extended to 64 bits; keeping the low 32 turns
                // 0xFFFFFFFFFFFFFFFF back into -1.
                if (part.number == 2 && !part.isBytes) value.number = int32_t(part.varint);
            });
            Require(!value.name.empty(), item.bytes);
            database_.Define(type, std::move(value));
        });
    }

    // The extended type is only obtained, not marked as defined, since its own definition may come
    // later or from another load. `proto3` is that of the file holding the extension, and decides
    // the packing default.
    void Extension(std::string_view record, bool proto3) {
        FieldRecord field = Read(record);
        Require(!field.extendee.empty(), record);
        Type& extended = database_.Obtain(FullName(field.extendee));
        database_.Define(extended, MakeField(std::move(field), proto3));
    }

    /// The type of that name, live again and defined, with what it had before.
    Type& Define(const std::string& name) {
        Type& type = database_.Obtain(name);
        type.live = type.defined = true;
        return type;
    }

    FieldRecord Read(std::string_view record) {
        FieldRecord field;
        Walk(record, [&](const Item& item) {
            if (item.isBytes) {
                if (item.number == 1) field.name = item.bytes;
                if (item.number == 2) field.extendee = item.bytes;
                if (item.number == 6) field.typeName = item.bytes;
                if (item.number == 7) field.defaultText = std::string(item.bytes);
                if (item.number == 8) {
                    Walk(item.bytes, [&](const Item& option) {
                        if (option.number == 2 && !option.isBytes) field.packed = option.varint != 0;
                    });
                }
                return;
            }
            // Clamped before the cast, or a varint of 2^63 would turn negative and pass the upper
            // limit below. Clamped to 4294967295, it is rejected there.
            if (item.number == 3) field.number = int64_t(std::min<uint64_t>(item.varint, UINT32_MAX));
            if (item.number == 4) field.repeated = item.varint == 3;
            if (item.number == 5)
                field.kind = item.varint <= uint64_t(Kind::Sint64) ? Kind(item.varint) : Kind::Unknown;
            if (item.number == 9) field.oneof = int(int32_t(item.varint));
        });
        Require(!field.name.empty(), record);
        // A larger number does not fit in a tag: its field would be written as another.
        Require(field.number <= kMaxFieldNumber, record);
        // Guarantees that message and enum fields get a type in `MakeField`. An unknown kind may
        // go without a name.
        Require(!field.typeName.empty() || (field.kind != Kind::Message && field.kind != Kind::Enum), record);
        return field;
    }

    Field MakeField(FieldRecord record, bool proto3) {
        Field field;
        field.name = std::move(record.name);
        field.number = record.number;
        field.kind = record.kind;
        // An unknown kind counts too, because a field can name its type without saying whether
        // that is a message or an enum.
        const bool named = field.kind == Kind::Message || field.kind == Kind::Enum || field.kind == Kind::Unknown;
        // Compilers write full names with their leading point; one without it means what it would mean in a call, so
        // that every type is found by the name it is listed under.
        if (named && !record.typeName.empty()) field.type = &database_.Obtain(FullName(record.typeName));
        field.repeated = record.repeated;
        const bool packable = field.kind != Kind::String && field.kind != Kind::Bytes && field.kind != Kind::Message &&
                              field.kind != Kind::Group;
        // A repeated int32 with no option is packed in proto3 and not in proto2; an explicit
        // option overrides either. Strings, bytes, messages and groups are never packed, whatever
        // the option says.
        field.packed = field.repeated && packable && record.packed.value_or(proto3);
        field.defaultText = std::move(record.defaultText);
        // Any negative index means no oneof, so it is brought to the single value -1; 0 is a real
        // index.
        field.oneof = record.oneof < 0 ? -1 : record.oneof;
        return field;
    }

    Database& database_;
    const char* begin_;
};

}  // namespace

// Returns the full size on success, else the offset where reading stopped, with `ok` telling the
// two apart. Definitions made before a failure are not undone here.
size_t Database::Load(std::string_view bytes, bool& ok) {
    try {
        Loader(*this, bytes).Set(bytes);
        ok = true;
        return bytes.size();
    } catch (const Malformed& malformed) {
        ok = false;
        return size_t(malformed.at - bytes.data());
    }
}

}  // namespace engine::pb
