/*
 * Converts between the loosely typed Value and C++ types. Fields runs a description of an object's
 * fields either to save them into a map or to load them from one, and marks the keys it has used
 * so that the rest can be reported. The detail functions read single values, and those for lists,
 * maps and vectors first open a script table into a snapshot. Failures are thrown as Error, and
 * Fields::Load, ReadList and ReadMap each put their name or number in front, so the message leads
 * to the bad value.
 */
#include "engine/base/values/convert.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// `value` itself, or the content of the script table that it refers to, kept in `storage`.
const Value& Opened(const Value& value, Value& storage) {
    const auto* script = value.If<ScriptRef>();
    if (!script) return value;
    // The result may refer to `storage`, so the caller must keep that alive for as long as it
    // reads the result.
    storage = (*script)->Snapshot();
    // Without a snapshot the script value itself is returned, and a mismatch then reports the kind
    // of what was given.
    return storage.IsNil() ? value : storage;
}

/// An empty script table is a list and a map alike.
const Value::Map& AsMap(const Value& value) {
    static const Value::Map empty;
    if (const auto* map = value.If<Value::Map>()) return *map;
    if (const auto* list = value.If<Value::List>(); list && list->empty()) return empty;
    detail::ThrowMismatch("a map", value);
}

/// Reads the parts of a vector or the like, from a list or by name. The first `required` must be there.
template <class Number>
void ReadParts(const Value& given, std::string_view what, std::initializer_list<const char*> names, size_t required,
               Number* parts) {
    Value storage;
    const Value& value = Opened(given, storage);
    const auto* list = value.If<Value::List>();
    // Extra elements are refused, not ignored: a list of three is no Vec2.
    if (list && list->size() > names.size()) detail::ThrowMismatch(what, value);
    for (size_t i = 0; i < names.size(); ++i) {
        // A list is read by position, anything else by name. A part that is absent and not
        // required keeps what the caller put in `parts`: the list 1, 2 read as a Vec3 leaves z at
        // 0.
        const Value* part = !list ? value.Find(names.begin()[i]) : i < list->size() ? &(*list)[i] : nullptr;
        if (part) {
            FromValue(*part, parts[i]);
        } else if (i < required) {
            detail::ThrowMismatch(what, value);
        }
    }
}

template <class T>
bool ReadExact(const Value& value, T& to) {
    const T* exact = value.If<T>();
    // On a mismatch `to` stays as it was, so the caller can try another form.
    if (exact) to = *exact;
    return exact;
}

}  // namespace

// Cuts the next name off the front of the list: "Red, Green" gives "Red" and leaves ", Green",
// whose separators the next call skips. A space separates too, so a name cannot contain one.
std::string_view EnumInfo::TakeName(std::string_view& list) {
    list.remove_prefix(list.find_first_not_of(", "));
    const std::string_view first = list.substr(0, list.find_first_of(", "));
    list.remove_prefix(first.size());
    return first;
}

bool Fields::Has(std::string_view name) const {
    return source_ && std::any_of(source_->begin(), source_->end(), [&](auto& member) { return member.first == name; });
}

Value Fields::Save(const std::function<void(Fields&)>& describe) {
    Fields fields;
    describe(fields);
    return std::move(fields.saved_);
}

void Fields::Load(const Value& map, ReferenceResolver* resolver, const std::function<void(Fields&)>& describe) {
    Value storage;
    Fields fields;
    // The source may lie in `storage`, which therefore has to live until the unknown fields have
    // been checked.
    fields.source_ = &AsMap(Opened(map, storage));
    fields.resolver_ = resolver;
    fields.used_.resize(fields.source_->size());
    describe(fields);
    // This has to follow `describe`, which marks a key as used by loading it; before that, every
    // key would look unknown.
    for (size_t i = 0; i < fields.used_.size() && !fields.ignoreUnknown_; ++i) {
        if (!fields.used_[i]) throw Error("unknown field \"{}\"", (*fields.source_)[i].first);
    }
}

void Fields::Load(const char* name, void* field, void (*read)(const Value&, void*, ReferenceResolver*)) {
    // A name that the map lacks leaves the field untouched, so its default stands. The loop does
    // not stop at a match: duplicate keys are all marked as used and read in order.
    for (size_t i = 0; i < source_->size(); ++i) {
        const auto& [key, value] = (*source_)[i];
        if (key != name) continue;
        used_[i] = true;
        try {
            read(value, field, resolver_);
        } catch (const Error& error) {
            // Nested readers have added their part already, which gives messages such as "items:
            // element 2: a number expected, got ...".
            throw Error("{}: {}", name, error.what());
        }
    }
}

namespace detail {

void ThrowMismatch(std::string_view expected, const Value& value) {
    throw Error("{} expected, got {}", expected, value.Kind());
}

int64_t ReadInteger(const Value& value, int64_t min, int64_t max) {
    int64_t whole = 0;
    // Whole numbers skip the way through double, which would round those beyond 2^53.
    if (!ReadExact(value, whole)) {
        const auto number = value.As<double>();
        // Converting a double outside the range of int64_t is undefined, so this comes before the
        // cast. 2^63 itself is excluded, as the largest int64_t is one less.
        if (number < -0x1p63 || number >= 0x1p63) throw Error("{} is not between {} and {}", number, min, max);
        // The cast drops the fraction: 2.9 becomes 2.
        whole = int64_t(number);
    }
    if (whole < min || whole > max) throw Error("{} is not between {} and {}", whole, min, max);
    return whole;
}

int64_t ReadEnum(const Value& value, const EnumInfo& info, int64_t min, int64_t max) {
    const auto* text = value.If<std::string>();
    // An open enum takes any number within the bounds, known or not. A text must still be one of
    // the names.
    if (!text && info.open) return ReadInteger(value, min, max);
    const int64_t number = text ? 0 : value.As<int64_t>();
    std::string names;
    for (const auto& [name, known] : info.values) {
        if (text ? name == *text : known == number) return known;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    }
    // The names, as a misspelt one is the likeliest mistake.
    throw Error("{} is no value of {} ({})", text ? '"' + *text + '"' : std::to_string(number), info.name, names);
}

int64_t ReadIntegerKey(const std::string& key) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be digits with an optional minus, so "+1", " 1" and "1a" all throw.
    if (error != std::errc() || end != key.data() + key.size()) throw Error("a whole number expected as the key");
    return number;
}

ScriptRef ReadFunction(const Value& value) {
    if (value.IsNil()) return nullptr;
    const auto* script = value.If<ScriptRef>();
    if (!script || !(*script)->IsFunction()) ThrowMismatch("a function", value);
    return *script;
}

Object* ReadObject(const Value& value, const ObjectType& type, ReferenceResolver* resolver) {
    if (value.IsNil()) return nullptr;
    Object* object = nullptr;
    // With a resolver, it alone decides what the value refers to; without one, the value must hold
    // the object itself.
    if (resolver) {
        object = resolver->Resolve(value, type);
    } else if (const auto* held = value.If<Ref<Object>>()) {
        // Gives null for an object that has ended, which skips the type check and is returned just
        // like nil.
        object = held->Get();
    } else {
        ThrowMismatch("a " + TypeName(type.id), value);
    }
    // `matches` is a dynamic_cast and so false for null: an object without an extension simply
    // does not match there.
    if (object && !type.matches(object) && !type.matches(object->ScriptExtension()) &&
        !type.matches(object->ScriptFace())) {
        ThrowMismatch("a " + TypeName(type.id), object);
    }
    return object;
}

void ReadList(const Value& value, const std::function<void(const Value&)>& readElement) {
    Value storage;
    // `storage` is declared outside the call because `list` may point into it for the whole loop.
    const auto* list = Opened(value, storage).If<Value::List>();
    if (!list) ThrowMismatch("a list", Opened(value, storage));
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            readElement((*list)[i]);
        } catch (const Error& error) {
            // Elements are numbered from 1, as ReadMap numbers the keys of a list.
            throw Error("element {}: {}", i + 1, error.what());
        }
    }
}

void ReadMap(const Value& value, const std::function<void(const std::string&, const Value&)>& readMember) {
    const auto read = [&](const std::string& key, const Value& member) {
        try {
            readMember(key, member);
        } catch (const Error& error) {
            throw Error("{}: {}", key, error.what());
        }
    };
    Value storage;
    const Value& opened = Opened(value, storage);
    // Looks in `storage`, which is filled from script tables alone. A table of two elements is
    // thus read with the keys "1" and "2", while a plain list with elements goes to AsMap and is
    // refused.
    if (const auto* list = storage.If<Value::List>()) {
        // A script table whose keys happen to be 1 to n.
        for (size_t i = 0; i < list->size(); ++i) read(std::to_string(i + 1), (*list)[i]);
    } else {
        for (const auto& [key, member] : AsMap(opened)) read(key, member);
    }
}

void Read(const Value& value, bool& to) {
    if (!ReadExact(value, to)) ThrowMismatch("a boolean", value);
}

void Read(const Value& value, double& to) {
    if (const auto* whole = value.If<int64_t>()) {
        to = double(*whole);
        return;
    }
    const auto* number = value.If<double>();
    if (!number) ThrowMismatch("a number", value);
    // 0 / 0 is a NaN with its sign bit set, which scripts know as plain nan.
    if (!std::isfinite(*number)) throw Error("a finite number expected, got {}", std::isnan(*number) ? NAN : *number);
    to = *number;
}

void Read(const Value& value, float& to) {
    const auto number = value.As<double>();
    // Tested as a double, since narrowing a number beyond the range of float is undefined.
    if (std::abs(number) > FLT_MAX) throw Error("{} is too large", number);
    to = float(number);
}

void Read(const Value& value, std::string& to) {
    if (!ReadExact(value, to)) ThrowMismatch("a text", value);
}

void Read(const Value& value, Vec2& to) {
    if (ReadExact(value, to)) return;
    Vec3 vector(0);
    // A Vec3 is accepted as well and loses its z in the assignment below.
    if (!ReadExact(value, vector)) ReadParts(value, "a Vec2", {"x", "y"}, 2, &vector.x);
    to = vector;
}

void Read(const Value& value, Vec3& to) {
    if (ReadExact(value, to)) return;
    // Parts are read into a local, so that a failure halfway leaves `to` unchanged.
    Vec3 vector(0);
    if (const auto* flat = value.If<Vec2>()) {
        vector = Vec3(*flat, 0);
    } else {
        // Two parts are enough, and z then stays 0.
        ReadParts(value, "a Vec3", {"x", "y", "z"}, 2, &vector.x);
    }
    to = vector;
}

void Read(const Value& value, Vec4& to) {
    Vec4 vector(0);
    ReadParts(value, "a vector", {"x", "y", "z", "w"}, 2, &vector.x);
    to = vector;
}

void Read(const Value& value, Vec3Int& to) {
    Vec3Int triple(0);
    ReadParts(value, "an integer triple", {"x", "y", "z"}, 3, &triple.x);
    to = triple;
}

void Read(const Value& value, Quat& to) {
    if (ReadExact(value, to)) return;
    float parts[4] = {};
    ReadParts(value, "a Quat", {"x", "y", "z", "w"}, 4, parts);
    // The parts were read as x, y, z, w, but the constructor takes w first.
    to = Quat(parts[3], parts[0], parts[1], parts[2]);
}

void Read(const Value& value, Color& to) {
    if (ReadExact(value, to)) return;
    if (const auto* text = value.If<std::string>()) {
        const std::optional<Color> color = Color::Parse(*text);
        if (!color) throw Error("\"{}\" is no colour", *text);
        to = *color;
        return;
    }
    // Starting from 1 makes a colour without alpha opaque: the list 1, 0, 0 becomes 1, 0, 0, 1.
    Vec4 parts(1);
    ReadParts(value, "a Color", {"r", "g", "b", "a"}, 3, &parts.x);
    to = Color::FromVec4(parts);
}

void Read(const Value& value, Rect& to) {
    float parts[4] = {};
    ReadParts(value, "a rectangle", {"x", "y", "width", "height"}, 4, parts);
    to = {parts[0], parts[1], parts[2], parts[3]};
}

void Read(const Value& value, Bounds& to) {
    Vec3 parts[2] = {};
    // Each part is a Vec3 here, so it may itself be a vector, a list or a map.
    ReadParts(value, "bounds", {"center", "size"}, 2, parts);
    // Kept as corners: center 0, 0, 0 with size 2, 2, 2 gives -1, -1, -1 to 1, 1, 1.
    to = {parts[0] - parts[1] / 2.f, parts[0] + parts[1] / 2.f};
}

void Read(const Value& value, Ray& to) {
    Vec3 parts[2] = {};
    ReadParts(value, "a ray", {"origin", "direction"}, 2, parts);
    // The length of the given direction is lost: 0, 0, 2 is kept as 0, 0, 1.
    to = {parts[0], Normalized(parts[1])};
}

Value Write(const Vec4& from) { return Value::Map{{"x", from.x}, {"y", from.y}, {"z", from.z}, {"w", from.w}}; }

Value Write(const Vec3Int& from) { return Value::Map{{"x", from.x}, {"y", from.y}, {"z", from.z}}; }

Value Write(const Rect& from) {
    return Value::Map{{"x", from.x}, {"y", from.y}, {"width", from.width}, {"height", from.height}};
}

Value Write(const Bounds& from) {
    // Reading back uses the center and size and passes over min and max, so changing just those
    // two in a saved map has no effect.
    return Value::Map{{"center", from.Center()}, {"size", from.Size()}, {"min", from.min}, {"max", from.max}};
}

Value Write(const Ray& from) { return Value::Map{{"origin", from.origin}, {"direction", from.direction}}; }

}  // namespace detail
}  // namespace engine
