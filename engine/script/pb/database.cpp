#include "engine/script/pb/database.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

/// A quick hash of a field name: names are short, and each lookup of an encoded key takes one.
uint64_t Type::NameHash(std::string_view name) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    uint64_t hash = name.size() * kMultiplier;
    const char* at = name.data();
    size_t left = name.size();
    for (; left >= 8; at += 8, left -= 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    }
    if (left > 0) {
        // The last bytes, as two words of four that may overlap, or one to three bytes.
        uint64_t word;
        if (left >= 4) {
            uint32_t low, high;
            std::memcpy(&low, at, 4);
            std::memcpy(&high, at + left - 4, 4);
            word = uint64_t(high) << 32 | low;
        } else {
            word = uint64_t(uint8_t(at[0])) << 16 | uint64_t(uint8_t(at[left / 2])) << 8 | uint8_t(at[left - 1]);
        }
        hash = (hash ^ word) * kMultiplier;
    }
    return hash ^ hash >> 29;
}

const Field* Type::FindByName(std::string_view key) const {
    if (names_.empty()) return nullptr;
    const size_t mask = names_.size() - 1;
    for (size_t slot = NameHash(key) & mask;; slot = (slot + 1) & mask) {
        const Field* field = names_[slot];
        if (!field) return nullptr;
        if (SameName(field->name, key)) return field;
    }
}

void Type::EnterName(Field* field) {
    // At most half full, so that a search soon meets an empty slot. `fields` holds the new one already.
    if (2 * fields.size() > names_.size()) {
        size_t size = 16;
        while (size < 4 * fields.size()) size *= 2;
        names_.assign(size, nullptr);
        for (Field* each : fields) PlaceName(each);
    }
    PlaceName(field);
}

void Type::PlaceName(Field* field) {
    const size_t mask = names_.size() - 1;
    size_t slot = NameHash(field->name) & mask;
    while (names_[slot] && names_[slot]->name != field->name) slot = (slot + 1) & mask;
    names_[slot] = field;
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
    type.names_.clear();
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
    type.EnterName(&field);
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
