#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "engine/script/stack_slots.h"

struct lua_State;

namespace engine {

class Vm;
struct BoundClass;
struct ComponentClass;

/// As a bound function's last parameter: all further arguments. As its result: that many results.
struct VarArgs {
    Values values;
};

/// As a parameter: a class's name, or the class itself.
struct ClassName {
    std::string name;
};

/// As a result: makes the calling script routine wait.
struct Yield {
    std::variant<Wait, Ref<RoutineRun>> until;
};

/// How to reach the elements of one kind of `std::vector`.
struct ListAccess {
    size_t (*size)(const void* list);
    Value (*get)(const void* list, size_t index);
    void (*set)(void* list, size_t index, const Value& value);  ///< Appends at an index equal to the size.
    void (*clear)(void* list);

    template <class List>
    static const ListAccess& Of() {
        using Element = typename List::value_type;
        static constexpr ListAccess access{
            [](const void* list) { return static_cast<const List*>(list)->size(); },
            [](const void* list, size_t index) { return ToValue<Element>((*static_cast<const List*>(list))[index]); },
            [](void* address, size_t index, const Value& value) {
                List& list = *static_cast<List*>(address);
                auto element = ReadElement<Element>(value);
                if (index < list.size()) {
                    list[index] = std::move(element);
                } else {
                    list.push_back(std::move(element));
                }
            },
            [](void* list) { static_cast<List*>(list)->clear(); }};
        return access;
    }

private:
    template <class Element>
    static Element ReadElement(const Value& value) {
        if constexpr (std::is_pointer_v<Element>) {
            return value.As<Handle<std::remove_cv_t<std::remove_pointer_t<Element>>>>().Get();
        } else {
            return value.As<Element>();
        }
    }
};

/// A script's live view of a list that is a field of `owner`, or class-wide. Counted from 1.
class ListView final : public Object {
public:
    ListView(Object* owner, void* list, const ListAccess& access) : owner_(owner), list_(list), access_(access) {}

    bool Shows(const Object* owner, const ListAccess& access) const {
        return !owner_.Expired() && owner_ == owner && &access == &access_;
    }

    bool OwnerExpired() const { return owner_.Expired(); }
    int Count() const { return int(access_.size(List())); }
    /// Nil out of range.
    Value Get(int index) const;
    void Set(int index, const Value& value);
    void Add(const Value& value) { access_.set(List(), size_t(Count()), value); }
    void Clear() { access_.clear(List()); }
    Values ToTable() const;

private:
    void* List() const;

    Ref<Object> owner_;
    void* list_;
    const ListAccess& access_;
};

/// The copy of a list that a bound function returned, which the script's `ListView` of it keeps alive.
template <class List>
class ListCopy final : public Object {
public:
    explicit ListCopy(List copied) : list(std::move(copied)) {}

    List list;
};

namespace detail {

template <class T>
constexpr bool kMayBeNull = std::is_pointer_v<T> || kIsHandle<T> || kIsA<T, std::optional>;

/// A result list of objects that may hold null goes to scripts as a host list of its own: a Lua array would have holes,
/// which `#` and `ipairs` stop at or skip. The results of a script function stay a plain array, as scripts expect.
template <class T>
constexpr bool kIsListWithGaps = false;
template <class Element, class Allocator>
constexpr bool kIsListWithGaps<std::vector<Element, Allocator>> = kMayBeNull<Element>;
template <class T>
constexpr bool kIsListWithGaps<std::optional<T>> = kIsListWithGaps<T>;

/// What scripts have as a table of numbers under its class's metatable.
template <class T>
constexpr bool kIsParts =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

}  // namespace detail

/// The Lua stack of one call. All checked reading and all pushing goes through here; readers throw `Error`.
class Stack {
public:
    enum class Kind { Nil, Boolean, Number, Text, Table, Function, Other };

    /// What a bound function returns in place of a count of results in order to yield.
    static constexpr int kYield = -1;
    /// The keys of the parts of a Vec2, a Vec3 and a Quat, from the first; and of a Color, from "r".
    static constexpr char kPartNames[] = "xyzwrgba";

    Stack(lua_State* state, Vm& vm) : state_(state), vm_(vm) {}

    /// The argument being read, for error messages; 0 once all are.
    int reading = 0;
    /// Bit i: argument i may be `math.huge`.
    uint64_t infinite = 0;
    /// Set for a bound function whose result is always a `Vec2`, `Vec3`, `Quat` or `Color`: it gives the parts as
    /// numbers, and the script function around it makes the table.
    bool partsApart = false;

    int Top() const;
    /// A 64-bit integer counts as a number, and a host list as a table.
    Kind KindAt(int index) const;
    /// True for a destroyed object of that class too.
    bool IsObject(int index, const ObjectType& type) const;

    // The usual cases of the readers are here, to be inlined into each bound function; the rest is out of line.
    bool GetBool(int index) const {
        const int flag = slots::Boolean(state_, index);
        return flag >= 0 ? flag == 1 : OtherBool(index);
    }
    double GetDouble(int index) const {
        const double number = slots::Number(state_, index);
        return std::isfinite(number) ? number : OtherDouble(index, number);
    }
    float GetFloat(int index) const {
        const double number = slots::Number(state_, index);
        return std::abs(number) <= FLT_MAX ? float(number) : OtherFloat(index, number);
    }
    int GetInt(int index) const {
        const double number = slots::Number(state_, index);
        return std::abs(number) <= INT_MAX ? int(number) : OtherInt(index, number);
    }
    std::string_view GetText(int index) const;
    /// A `Vec2`, `Vec3`, `Quat` or `Color`.
    template <class T>
    T GetParts(int index) const;
    /// Unless it is `required`, nil and a destroyed object give null.
    Object* GetObject(int index, const ObjectType& type, bool required) const {
        const Box* box = BoxAt(index);
        Object* object = box && box->type == &type ? box->object.Get() : nullptr;
        return object ? object : GetOtherObject(index, type, required);
    }
    ClassName GetClassName(int index) const;
    /// By its name or its class table.
    const ComponentClass& GetComponentClass(int index) const;
    Value GetValue(int index) const;
    Values GetValues(int first) const;

    void PushBool(bool flag);
    void PushNumber(double number);
    void PushText(std::string_view text);
    void PushObject(const Object* object);
    void PushList(Object* owner, void* list, const ListAccess& access);
    void PushParts(const Vec2& vector);
    void PushParts(const Vec3& vector);
    void PushParts(const Quat& rotation);
    void PushParts(const Color& color);
    void PushValue(const Value& value);
    int PushValues(std::span<const Value> values);
    int PushYield(Yield yield);

    /// Pushes a bound function's result, and returns how many script values that makes.
    template <class T>
    int Push(const T& result) {
        if constexpr (std::is_same_v<T, bool>) {
            PushBool(result);
        } else if constexpr (std::is_floating_point_v<T> || (std::is_integral_v<T> && sizeof(T) <= 4)) {
            PushNumber(result);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            PushText(result);
        } else if constexpr (detail::kIsParts<T>) {
            if (partsApart) return PushPartsApart(result);
            PushParts(result);
        } else if constexpr (std::is_same_v<T, Value>) {
            PushValue(result);
        } else if constexpr (std::is_base_of_v<Object, T>) {
            PushObject(&result);
        } else if constexpr (std::is_pointer_v<T>) {
            PushObject(dynamic_cast<const Object*>(result));
        } else if constexpr (std::is_same_v<T, Routine>) {
            PushObject(result.Run().Get());
        } else if constexpr (std::is_same_v<T, VarArgs>) {
            return PushValues(result.values);
        } else if constexpr (std::is_same_v<T, Yield>) {
            return PushYield(result);
        } else if constexpr (detail::kIsA<T, std::tuple>) {
            std::apply([this](const auto&... each) { (this->Push(each), ...); }, result);
            return std::tuple_size_v<T>;
        } else if constexpr (detail::kIsA<T, std::optional>) {
            if (!result) PushValue({});
            return result ? Push(*result) : 1;
        } else if constexpr (detail::kIsListWithGaps<T>) {
            const Ref<ListCopy<T>> copy = New<ListCopy<T>>(result);
            PushObject(New<ListView>(copy.Get(), &copy->list, ListAccess::Of<T>()).Get());
        } else {
            PushValue(ToValue(result));
        }
        return 1;
    }

    /// Like `Push`, but a list is shown live.
    template <class T>
    int PushField(Object* owner, T& field) {
        if constexpr (detail::kIsA<T, std::vector>) {
            PushList(owner, &field, ListAccess::Of<T>());
            return 1;
        } else {
            return Push(field);
        }
    }

private:
    /// The userdata behind every host object. Its size and its tag tell it from those of other modules.
    struct Box {
        static constexpr uint64_t kTag = 0x656b616c6572696d;

        uint64_t tag;
        Ref<Object> object;
        const BoundClass* boundClass;
        const ObjectType* type;  ///< Its bound class's, for the quickest check.
        int place;               ///< Its index in the VM's table of objects.

        bool IsOf(const ObjectType& other) const;
    };

    Box* BoxAt(int index) const {
        auto* box = static_cast<Box*>(slots::Userdata(state_, index, sizeof(Box)));
        return box && box->tag == Box::kTag ? box : nullptr;
    }
    bool MayBeInfinite(double number, int index) const;
    bool OtherBool(int index) const;
    double OtherDouble(int index, double number) const;
    float OtherFloat(int index, double number) const;
    int OtherInt(int index, double number) const;
    Object* GetOtherObject(int index, const ObjectType& type, bool required) const;
    void PushParts(int metatable, int first, std::initializer_list<float> parts);
    template <class T>
    int PushPartsApart(const T& value) {
        if constexpr (std::is_same_v<T, Color>) {
            for (float part : {value.r, value.g, value.b, value.a}) PushNumber(part);
            return 4;
        } else if constexpr (std::is_same_v<T, Quat>) {
            for (float part : {value.x, value.y, value.z, value.w}) PushNumber(part);
            return 4;
        } else {
            for (int i = 0; i < T::length(); ++i) PushNumber(value[i]);
            return T::length();
        }
    }
    void Reserve(size_t slots) const;

    friend class Vm;
    static int CollectBox(lua_State* state);

    lua_State* state_;
    Vm& vm_;
};

/// How a bound function's parameter of type `P` is read from a script's argument.
template <class P>
struct Parameter {
    using T = std::remove_cvref_t<P>;
    static constexpr bool kIsReference = std::is_reference_v<P> && std::is_polymorphic_v<T>;

    /// Only as exact as choosing between overloads needs.
    static bool Fits(const Stack& stack, int index) {
        using enum Stack::Kind;
        if constexpr (kIsReference) {
            return stack.IsObject(index, ObjectType::Of<T>());
        } else if constexpr (std::is_pointer_v<T>) {
            return Parameter<std::remove_pointer_t<T>&>::Fits(stack, index) || stack.KindAt(index) == Nil;
        } else if constexpr (detail::kIsHandle<T>) {
            return Parameter<typename T::Target*>::Fits(stack, index);
        } else if constexpr (detail::kIsA<T, std::optional>) {
            return stack.KindAt(index) == Nil || Parameter<typename T::value_type>::Fits(stack, index);
        } else if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, VarArgs> || detail::kIsA<T, std::variant>) {
            return true;
        } else {
            const Stack::Kind kind = stack.KindAt(index);
            if constexpr (std::is_same_v<T, bool>) return kind == Boolean;
            if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return kind == Number;
            if constexpr (std::is_convertible_v<T, std::string_view>) return kind == Text;
            if constexpr (detail::CallbackLike<T>) return kind == Function || kind == Nil;
            constexpr bool kNamed = std::is_same_v<T, ClassName> || std::is_same_v<T, ComponentClass>;
            return kind == Table || (kNamed && kind == Text);
        }
    }

    static decltype(auto) Get(Stack& stack, int index) {
        stack.reading = index;
        if constexpr (kIsReference) {
            return *Downcast<T>(stack.GetObject(index, ObjectType::Of<T>(), true));
        } else if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
            return Downcast<Target>(stack.GetObject(index, ObjectType::Of<Target>(), false));
        } else if constexpr (detail::kIsA<T, std::optional>) {
            // Read as the type it holds, so that a number marked `Unlimited` may be `math.huge` here too.
            if (stack.KindAt(index) == Stack::Kind::Nil) return T();
            return T(Parameter<typename T::value_type>::Get(stack, index));
        } else if constexpr (std::is_same_v<T, bool>) {
            return stack.GetBool(index);
        } else if constexpr (std::is_same_v<T, int>) {
            return stack.GetInt(index);
        } else if constexpr (std::is_same_v<T, float>) {
            return stack.GetFloat(index);
        } else if constexpr (std::is_same_v<T, double>) {
            return stack.GetDouble(index);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return T(stack.GetText(index));
        } else if constexpr (detail::kIsParts<T>) {
            return stack.GetParts<T>(index);
        } else if constexpr (std::is_same_v<T, ClassName>) {
            return stack.GetClassName(index);
        } else if constexpr (std::is_same_v<T, ComponentClass>) {
            return stack.GetComponentClass(index);
        } else if constexpr (std::is_same_v<T, VarArgs>) {
            return VarArgs{stack.GetValues(index)};
        } else {
            return stack.GetValue(index).As<T>();
        }
    }

private:
    template <class Target>
    static Target* Downcast(Object* object) {
        if constexpr (std::is_base_of_v<Object, Target>) {
            return static_cast<Target*>(object);
        } else {
            return dynamic_cast<Target*>(object);
        }
    }
};

}  // namespace engine
