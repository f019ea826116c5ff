#include "engine/script/pb/database.h"

#include <algorithm>
#include <charconv>

#include "engine/script/pb/wire.h"

namespace engine::pb {
namespace {

/// Numbers up to this are found in a vector; schemas rarely go higher, and one that does costs a hash lookup.
constexpr int64_t kDenseNumbers = 256;

}  // namespace

const char* KindName(Kind kind) {
    static const char* const names[] = {"<unknown>", "double",   "float",    "int64",  "uint64",  "int32", "fixed64",
                                        "fixed32",   "bool",     "string",   "group",  "message", "bytes", "uint32",
                                        "enum",      "sfixed32", "sfixed64", "sint32", "sint64"};
    return names[size_t(kind) < std::size(names) ? size_t(kind) : 0];
}

uint32_t WireOf(Kind kind) {
    switch (kind) {
        case Kind::Double:
        case Kind::Fixed64:
        case Kind::Sfixed64: return wire::k64Bit;
        case Kind::Float:
        case Kind::Fixed32:
        case Kind::Sfixed32: return wire::k32Bit;
        case Kind::String:
        case Kind::Bytes:
        case Kind::Message: return wire::kBytes;
        case Kind::Group:
        case Kind::Unknown: return kNoWireType;
        default: return wire::kVarint;
    }
}

Kind Field::EffectiveKind() const {
    if (kind != Kind::Unknown || !type) return kind;
    return type->isEnum ? Kind::Enum : Kind::Message;
}

bool Field::IsMap() const { return repeated && type && type->isMap && EffectiveKind() == Kind::Message; }

const Field* Type::FindByName(std::string_view key) const {
    const auto found = byName_.find(key);
    return found == byName_.end() ? nullptr : found->second;
}

const Field* Type::FindByNumber(int64_t number) const {
    if (number >= 0 && number < int64_t(dense_.size())) return dense_[size_t(number)];
    const auto found = byNumber_.find(number);
    return found == byNumber_.end() ? nullptr : found->second;
}

const Field* Type::Find(std::string_view key) const {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error == std::errc() && end == key.data() + key.size() && !key.empty()) return FindByNumber(number);
    return FindByName(key);
}

const Type* Database::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() || !found->second->live ? nullptr : found->second;
}

Type* Database::Find(std::string_view name) {
    return const_cast<Type*>(static_cast<const Database&>(*this).Find(name));
}

Type& Database::Obtain(std::string_view name) {
    if (const auto found = byName_.find(name); found != byName_.end()) return *found->second;
    Type& type = types_.emplace_back();
    type.index = types_.size() - 1;
    type.name = name;
    type.basename = std::string_view(type.name).substr(type.name.rfind('.') + 1);
    byName_.emplace(type.name, &type);
    return type;
}

Field& Database::Define(Type& type, Field field) {
    if (const Field* existing = type.FindByName(field.name); existing && existing->number == field.number) {
        Field& kept = const_cast<Field&>(*existing);
        field.slot = kept.slot;
        field.position = kept.position;
        kept = std::move(field);
        return kept;
    }
    // Another field of that name gives way to the new one, and in a message so does one of that number; enum values
    // may share a number (aliases).
    const Field* clashes[] = {type.FindByName(field.name), type.isEnum ? nullptr : type.FindByNumber(field.number)};
    for (const Field* clash : clashes) {
        if (clash) RemoveField(type, *clash);
    }
    // The type is whole after each field, since a load that fails part of the way through keeps what it has read.
    Field& added = fields_.emplace_back(std::move(field));
    added.slot = uint32_t(fields_.size() - 1);
    added.position = uint32_t(type.fields.size());
    type.fields.push_back(&added);
    const auto later = std::upper_bound(type.sorted.begin(), type.sorted.end(), added.number,
                                        [](int64_t number, const Field* each) { return number < each->number; });
    type.sorted.insert(later, &added);
    Enter(type, added);
    return added;
}

void Database::Kill(Type& type) {
    type.live = false;
    type.defined = false;
    type.fields.clear();
    type.oneofs.clear();
    Index(type);
}

void Database::RemoveField(Type& type, const Field& field) {
    std::erase(type.fields, &field);
    Index(type);
}

void Database::Index(Type& type) {
    type.byName_.clear();
    type.byNumber_.clear();
    type.dense_.clear();
    for (size_t i = 0; i < type.fields.size(); ++i) {
        type.fields[i]->position = uint32_t(i);
        Enter(type, *type.fields[i]);
    }
    type.sorted = type.fields;
    std::stable_sort(type.sorted.begin(), type.sorted.end(),
                     [](const Field* a, const Field* b) { return a->number < b->number; });
}

void Database::Enter(Type& type, Field& field) {
    // A later enum value of the same number (an alias) is the one that decoding gives.
    type.byName_[field.name] = &field;
    if (field.number >= 0 && field.number < kDenseNumbers) {
        if (type.dense_.size() <= size_t(field.number)) type.dense_.resize(size_t(field.number) + 1);
        type.dense_[size_t(field.number)] = &field;
    } else {
        type.byNumber_[field.number] = &field;
    }
}

std::string FullName(std::string_view name) {
    if (name.empty() || name.front() == '.') return std::string(name);
    return '.' + std::string(name);
}

}  // namespace engine::pb
