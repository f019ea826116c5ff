#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/values/enum_names.h"
#include "engine/base/values/value.h"

// Conversions between `Value` and C++ types, shared by stored fields, data files and the binder. They cover flags,
// numbers, texts, enums, the math types, handles, callbacks, records that have `Describe(Fields&)`, and optionals,
// variants, vectors, arrays and maps of all these.

namespace engine {

/// Turns what a value holds in place of an object (a path in a file, the original of a copy) into the object meant.
class ReferenceResolver {
public:
    virtual Object* Resolve(const Value& reference, const ObjectType& type) = 0;

protected:
    ~ReferenceResolver() = default;
};

template <class T>
Value ToValue(const T& from);

/// Throws `Error` when `value` does not fit.
template <class T>
void FromValue(const Value& value, T& to, ReferenceResolver* resolver = nullptr);

/// The visitor of a class's stored fields. One `Describe` lists them for loading, saving and copying alike:
///
///     void Describe(engine::Fields& fields) override { fields("period", period); }
class Fields {
public:
    /// Stores `field` under `name`, a literal. Loading leaves a field alone that the data does not name.
    template <class T>
    Fields& operator()(const char* name, T& field) {
        if (source_) {
            Load(name, &field, [](const Value& value, void* to, ReferenceResolver* resolver) {
                FromValue(value, *static_cast<T*>(to), resolver);
            });
        } else if constexpr (std::is_base_of_v<Object, T>) {
            // A record that is a member, not a handle, is part of its holder: a copy gets one of its own.
            saved_.emplace_back(name, Save([&](Fields& fields) { field.Describe(fields); }));
        } else {
            saved_.emplace_back(name, ToValue(field));
        }
        return *this;
    }

    bool IsLoading() const { return source_; }
    /// While loading: whether the data names this field.
    bool Has(std::string_view name) const;
    /// Lets the data have members that are not listed. Otherwise they are taken for misspellings, and refused.
    void IgnoreUnknown() { ignoreUnknown_ = true; }

    static Value Save(const std::function<void(Fields&)>& describe);
    static void Load(const Value& map, ReferenceResolver* resolver, const std::function<void(Fields&)>& describe);

private:
    Fields() = default;
    void Load(const char* name, void* field, void (*read)(const Value&, void*, ReferenceResolver*));

    const Value::Map* source_ = nullptr;
    ReferenceResolver* resolver_ = nullptr;
    std::vector<bool> used_;
    bool ignoreUnknown_ = false;
    Value::Map saved_;
};

template <class T>
concept Describable = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

namespace detail {

template <class T>
constexpr bool kIsHandle = false;
template <class T, bool owner>
constexpr bool kIsHandle<BasicHandle<T, owner>> = true;

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <class... Args, template <class...> class Template>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsArray = false;
template <class T, size_t size>
constexpr bool kIsArray<std::array<T, size>> = true;

template <class T>
concept MapLike = requires {
    typename T::mapped_type;
};

template <class T>
concept CallbackLike = requires(const T& callback) {
    { callback.Script() } -> std::same_as<ScriptRef>;
};

[[noreturn]] void ThrowMismatch(std::string_view expected, const Value& value);
int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
/// By name, or by number: one of its values, or any between `min` and `max` if it is open.
int64_t ReadEnum(const Value& value, const EnumInfo& info, int64_t min, int64_t max);
int64_t ReadIntegerKey(const std::string& key);
ScriptRef ReadFunction(const Value& value);
/// Null for nil and for an object that has ended.
Object* ReadObject(const Value& value, const ObjectType& type, ReferenceResolver* resolver);
void ReadList(const Value& value, const std::function<void(const Value&)>& readElement);
void ReadMap(const Value& value, const std::function<void(const std::string&, const Value&)>& readMember);

void Read(const Value& value, bool& to);
void Read(const Value& value, float& to);
void Read(const Value& value, double& to);
void Read(const Value& value, std::string& to);
void Read(const Value& value, Vec2& to);
void Read(const Value& value, Vec3& to);
void Read(const Value& value, Vec4& to);
void Read(const Value& value, Vec3Int& to);
void Read(const Value& value, Quat& to);
void Read(const Value& value, Color& to);
void Read(const Value& value, Rect& to);
void Read(const Value& value, Bounds& to);
void Read(const Value& value, Ray& to);
inline void Read(const Value& value, Value& to) { to = value; }

Value Write(const Vec4& from);
Value Write(const Vec3Int& from);
Value Write(const Rect& from);
Value Write(const Bounds& from);
Value Write(const Ray& from);

template <class T>
concept HasOwnWriter = requires {
    static_cast<Value (*)(const T&)>(&Write);
};

}  // namespace detail

template <class T>
Value ToValue(const T& from) {
    if constexpr (detail::HasOwnWriter<T>) {
        return detail::Write(from);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return Value(&from);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return from ? ToValue(*from) : Value();
    } else if constexpr (detail::kIsA<T, std::variant>) {
        return std::visit([](const auto& held) { return ToValue(held); }, from);
    } else if constexpr (detail::CallbackLike<T>) {
        return from.Script();
    } else if constexpr (std::is_constructible_v<Value, const T&>) {
        return Value(from);
    } else if constexpr (detail::MapLike<T>) {
        Value::Map map;
        for (const auto& [key, member] : from) map.emplace_back(fmt::format("{}", key), ToValue(member));
        return map;
    } else if constexpr (Describable<T>) {
        return Fields::Save([&](Fields& fields) { const_cast<T&>(from).Describe(fields); });
    } else {
        Value::List list;
        list.reserve(from.size());
        for (const auto& element : from) list.push_back(ToValue(element));
        return list;
    }
}

template <class T>
void FromValue(const Value& value, T& to, ReferenceResolver* resolver) {
    if constexpr (requires { detail::Read(value, to); }) {
        detail::Read(value, to);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<std::conditional_t<std::is_same_v<T, uint64_t>, int64_t, T>>;
        to = T(detail::ReadInteger(value, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "an enum that is read from a value needs its ENGINE_ENUM line");
        using Limits = std::numeric_limits<std::underlying_type_t<T>>;
        to = T(detail::ReadEnum(value, DescribeEnum(T()), Limits::min(), Limits::max()));
    } else if constexpr (detail::kIsHandle<T>) {
        using Target = typename T::Target;
        to = Cast<Target>(detail::ReadObject(value, ObjectType::Of<Target>(), resolver));
    } else if constexpr (detail::CallbackLike<T>) {
        to = T(detail::ReadFunction(value));
    } else if constexpr (detail::kIsA<T, std::optional>) {
        to.reset();
        if (!value.IsNil()) FromValue(value, to.emplace(), resolver);
    } else if constexpr (detail::kIsA<T, std::variant>) {
        const bool fits = [&]<class... Alternatives>(std::variant<Alternatives...>& variant) {
            const auto tryOne = [&](auto alternative) {
                try {
                    FromValue(value, alternative, resolver);
                } catch (const Error&) {
                    return false;
                }
                variant = std::move(alternative);
                return true;
            };
            return (tryOne(Alternatives()) || ...);
        }(to);
        if (!fits) detail::ThrowMismatch("another kind of value", value);
    } else if constexpr (Describable<T>) {
        Fields::Load(value, resolver, [&](Fields& fields) { to.Describe(fields); });
    } else if constexpr (detail::MapLike<T>) {
        T map;
        detail::ReadMap(value, [&](const std::string& key, const Value& member) {
            if constexpr (std::is_integral_v<typename T::key_type>) {
                FromValue(member, map[Value(detail::ReadIntegerKey(key)).As<typename T::key_type>()], resolver);
            } else {
                FromValue(member, map[key], resolver);
            }
        });
        to = std::move(map);
    } else if constexpr (detail::kIsArray<T>) {
        std::vector<typename T::value_type> list;
        FromValue(value, list, resolver);
        if (list.size() != to.size()) throw Error("{} elements expected, got {}", to.size(), list.size());
        std::move(list.begin(), list.end(), to.begin());
    } else {
        T list;
        detail::ReadList(value, [&](const Value& element) {
            typename T::value_type read{};
            FromValue(element, read, resolver);
            list.push_back(std::move(read));
        });
        to = std::move(list);
    }
}

template <class T>
T Value::As() const {
    T result{};
    FromValue(*this, result);
    return result;
}

}  // namespace engine
