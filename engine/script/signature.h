#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/script/stack.h"

// What turns one C++ function into something a script can call, and into a line of the script reference.

namespace engine {

/// A parameter's name for the reference and for error messages, with what stands in for nil if it is optional.
struct Named {
    Named(const char* parameterName) : name(parameterName) {}
    Named(const char* parameterName, Value fallbackValue) : name(parameterName), fallback(std::move(fallbackValue)) {}

    const char* name;
    Value fallback;
    /// A number parameter that takes `math.huge` (as `INT_MAX` for an `int`): a distance, duration, limit or count
    /// with no end. Other numbers must be finite, since they end up in positions, rotations and sizes. Only a `double`,
    /// `float` or `int`, or an optional one, may be marked.
    bool infinite = false;
};

/// A parameter that may be infinite; see `Named::infinite`.
inline Named Unlimited(const char* name, Value fallback = {}) {
    Named named(name, std::move(fallback));
    named.infinite = true;
    return named;
}

/// What a bound class or member does, in a sentence or a few, for the script reference: units, index base, defaults,
/// and when a callback runs and with what.
struct Doc {
    Doc() = default;
    Doc(const char* description) : text(description) {}

    const char* text = nullptr;
};

/// A type as the script reference writes it. A class stands as its C++ name, which the reference looks up.
struct ScriptType {
    /// An `Event` has the types of what it passes as its parts.
    enum class Form { Plain, Class, Optional, Array, Table, Function, Union, Several, Event };

    Form form;
    const char* name = nullptr;
    const std::type_info* id = nullptr;
    std::initializer_list<const ScriptType*> parts = {};
};

namespace detail {

template <class T>
struct TypeOfHolder;

template <class T>
constexpr const ScriptType* kTypeOf = &TypeOfHolder<std::remove_cvref_t<T>>::value;

template <class... Ts>
inline constexpr std::initializer_list<const ScriptType*> kTypesOf = {kTypeOf<Ts>...};

template <class Result, class... Args>
constexpr ScriptType TypeOfTemplate(const Callback<Result(Args...)>*) {
    return {ScriptType::Form::Function, nullptr, nullptr, kTypesOf<Result, Args...>};
}
template <class... Ts>
constexpr ScriptType TypeOfTemplate(const std::variant<Ts...>*) {
    return {ScriptType::Form::Union, nullptr, nullptr, kTypesOf<Ts...>};
}
template <class... Args>
constexpr ScriptType TypeOfTemplate(const Event<Args...>*) {
    return {ScriptType::Form::Event, nullptr, nullptr, kTypesOf<Args...>};
}
template <class... Ts>
constexpr ScriptType TypeOfTemplate(const std::tuple<Ts...>*) {
    return {ScriptType::Form::Several, nullptr, nullptr, kTypesOf<Ts...>};
}

template <class T>
constexpr const char* PlainTypeName() {
    if constexpr (std::is_void_v<T> || std::is_same_v<T, Yield>) return "";
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return "integer";
    if constexpr (std::is_floating_point_v<T>) return "number";
    if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, ScriptRef>) return "any";
    if constexpr (std::is_same_v<T, VarArgs>) return "...";
    if constexpr (std::is_convertible_v<T, std::string_view>) return "string";
    if constexpr (std::is_same_v<T, ClassName>) return "string|table";
    if constexpr (std::is_same_v<T, Vec2>) return "Vec2";
    if constexpr (std::is_same_v<T, Vec3>) return "Vec3";
    if constexpr (std::is_same_v<T, Quat>) return "Quat";
    if constexpr (std::is_same_v<T, Color>) return "Color";
    if constexpr (std::is_same_v<T, Rect>) return "Rect";
    if constexpr (std::is_same_v<T, Routine>) return "HostRoutine";
    return nullptr;
}

template <class T>
constexpr ScriptType TypeOf() {
    using enum ScriptType::Form;
    if constexpr (NamedEnum<T>) {
        return {Class, "integer", &typeid(T)};
    } else if constexpr (PlainTypeName<T>() != nullptr) {
        return {Plain, PlainTypeName<T>()};
    } else if constexpr (requires(const T* type) { TypeOfTemplate(type); }) {
        return TypeOfTemplate(static_cast<const T*>(nullptr));
    } else if constexpr (std::is_polymorphic_v<T>) {
        return {Class, "userdata", &typeid(T)};
    } else if constexpr (std::is_pointer_v<T>) {
        return {Optional, nullptr, nullptr, kTypesOf<std::remove_pointer_t<T>>};
    } else if constexpr (kIsHandle<T>) {
        return {Optional, nullptr, nullptr, kTypesOf<typename T::Target>};
    } else if constexpr (kIsA<T, std::optional>) {
        return {Optional, nullptr, nullptr, kTypesOf<typename T::value_type>};
    } else if constexpr (MapLike<T>) {
        return {Table, nullptr, nullptr, kTypesOf<typename T::key_type, typename T::mapped_type>};
    } else if constexpr (kIsA<T, std::vector> || kIsArray<T>) {
        return {Array, nullptr, nullptr, kTypesOf<typename T::value_type>};
    } else {
        return {Plain, "table"};
    }
}

template <class T>
struct TypeOfHolder {
    static constexpr ScriptType value = TypeOf<T>();
};

}  // namespace detail

/// One C++ function behind a bound member.
class Overload {
public:
    virtual ~Overload() = default;

    virtual bool Fits(const Stack& stack) const = 0;
    /// Returns the count of results.
    virtual int Call(Stack& stack) const = 0;

    std::initializer_list<const ScriptType*> parameterTypes;  ///< The object of a method comes first.
    const ScriptType* resultType = nullptr;
    std::vector<Named> names;        ///< Without the object's.
    uint64_t infiniteArguments = 0;  ///< Bit i: argument i, counted as the stack counts, may be infinite.
    uint64_t numberArguments = 0;    ///< Bit i: argument i is of a type that `Named::infinite` may mark.
    bool returnsHostList = false;    ///< Its result is a list that reaches scripts as a host list of its own.
    const char* doc = nullptr;       ///< What it does, for the script reference; see `ClassBinder::Doc`.
};

namespace detail {

template <class T>
constexpr bool kMayBeUnlimited = std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, int>;
template <class T>
constexpr bool kMayBeUnlimited<std::optional<T>> = kMayBeUnlimited<T>;

template <size_t index, class T>
struct Slot {
    T value;
};

template <class... Slots>
struct Arguments : Slots... {};

template <class Function, class Result, class Indices, class... Parameters>
class TypedOverload;

template <class Function, class Result, size_t... i, class... Parameters>
class TypedOverload<Function, Result, std::index_sequence<i...>, Parameters...> final : public Overload {
public:
    explicit TypedOverload(Function function) : function_(function) {
        parameterTypes = kTypesOf<Parameters...>;
        resultType = kTypeOf<Result>;
        numberArguments = (uint64_t(0) | ... |
                           (uint64_t(kMayBeUnlimited<std::remove_cvref_t<Parameters>> && i < 63) << (i + 1) % 64));
        returnsHostList = kIsListWithGaps<std::remove_cvref_t<Result>>;
    }

    bool Fits(const Stack& stack) const override {
        constexpr bool kTakesAny = (std::is_same_v<std::remove_cvref_t<Parameters>, VarArgs> || ...);
        return (kTakesAny || stack.Top() <= int(sizeof...(i))) && (Parameter<Parameters>::Fits(stack, i + 1) && ...);
    }

    int Call(Stack& stack) const override {
        stack.infinite = infiniteArguments;
        // Braces read the arguments from left to right, so that an error names the first bad one.
        [[maybe_unused]] Arguments<Slot<i, Read<Parameters>>...> arguments{
            {Parameter<Parameters>::Get(stack, i + 1)}...};
        stack.reading = 0;
        if constexpr (std::is_void_v<Result>) {
            Invoke(static_cast<Read<Parameters>&&>(static_cast<Slot<i, Read<Parameters>>&>(arguments).value)...);
            return 0;
        } else {
            return stack.Push(
                Invoke(static_cast<Read<Parameters>&&>(static_cast<Slot<i, Read<Parameters>>&>(arguments).value)...));
        }
    }

private:
    template <class P>
    using Read = decltype(Parameter<P>::Get(std::declval<Stack&>(), 0));

    template <class... Args>
    Result Invoke(Args&&... arguments) const {
        return std::invoke(function_, std::forward<Args>(arguments)...);
    }

    Function function_;
};

template <class Result, class... Parameters>
struct Signature {
    template <class Function>
    static Overload* Make(Function function) {
        return new TypedOverload<Function, Result, std::index_sequence_for<Parameters...>, Parameters...>(function);
    }
};

/// A member that `Bound` inherits is checked as `Bound`'s, since its own class need not be bound.
template <class Bound, class Class>
using Self = std::conditional_t<std::is_base_of_v<Class, Bound>, Bound, Class>&;

template <class Bound, class Result, class... Parameters>
Overload* MakeOverload(Result (*function)(Parameters...)) {
    return Signature<Result, Parameters...>::Make(function);
}
template <class Bound, class Result, class Class, class... Parameters>
Overload* MakeOverload(Result (Class::*method)(Parameters...)) {
    return Signature<Result, Self<Bound, Class>, Parameters...>::Make(method);
}
template <class Bound, class Result, class Class, class... Parameters>
Overload* MakeOverload(Result (Class::*method)(Parameters...) const) {
    return Signature<Result, Self<Bound, Class>, Parameters...>::Make(method);
}
/// A lambda without captures becomes a pointer, so that all of one signature share their code.
template <class Bound, class Lambda>
requires std::is_class_v<Lambda> Overload* MakeOverload(Lambda lambda) { return MakeOverload<Bound>(+lambda); }

/// Reads or writes a field: of an object if `Pointer` is a member pointer, else a class-wide one.
template <class Owner, class T, class Pointer, bool writes>
class FieldAccess final : public Overload {
public:
    explicit FieldAccess(Pointer field) : field_(field) {
        resultType = kTypeOf<T>;
        returnsHostList = kIsA<T, std::vector>;  // as `Stack::PushField` shows it
    }

    bool Fits(const Stack&) const override { return true; }

    int Call(Stack& stack) const override {
        if constexpr (std::is_void_v<Owner>) {
            return Access(stack, nullptr, *field_, 1);
        } else {
            Owner& owner = Parameter<Owner&>::Get(stack, 1);
            return Access(stack, &owner, owner.*field_, 2);
        }
    }

private:
    static int Access(Stack& stack, Object* owner, T& field, int valueIndex) {
        if constexpr (writes) {
            field = Parameter<T>::Get(stack, valueIndex);
            return 0;
        } else {
            return stack.PushField(owner, field);
        }
    }

    Pointer field_;
};

}  // namespace detail
}  // namespace engine
