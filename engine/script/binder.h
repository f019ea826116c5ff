#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/script/signature.h"

namespace engine {

struct BoundClass;

struct BoundMember {
    /// In the order in which the start script takes them.
    enum Kind { kMethod, kGetter, kSetter, kFunction, kClassGetter, kClassSetter, kConstructor, kKindCount };

    const BoundClass* owner;
    Kind kind;
    std::string name;
    std::vector<std::unique_ptr<Overload>> overloads;
    bool hasFallbacks = false;
    Vm* vm = nullptr;
};

struct BoundClass {
    std::string name;
    std::string space;   ///< Its namespace, or empty.
    std::string folder;  ///< Where its bindings are, below bindings/.
    const ObjectType* type = nullptr;
    const ObjectType* baseType = nullptr;
    const BoundClass* base = nullptr;
    const EnumInfo* enumeration = nullptr;
    const std::type_info* id = nullptr;
    std::deque<BoundMember> members;
    int metatable = 0;          ///< Its slot in the VM's registry.
    const char* doc = nullptr;  ///< What it is for, in the script reference.

    std::string FullName() const { return space.empty() ? name : space + '.' + name; }
    /// Takes `overload` over.
    void Add(BoundMember::Kind kind, const char* memberName, Overload* overload,
             std::initializer_list<Named> names = {}, Doc doc = {});
};

/// A setter, and not the description that may stand in its place.
template <class F>
concept IsSetter = !std::is_convertible_v<F, Doc>;

/// Adds members to one class, a line each. A name given twice makes overloads, of which the first that fits is called.
///
/// A function is a pointer to a function or a method, or a lambda without captures; a method's lambda takes the object
/// first. Of its parameters, `T&` must be a live object, while `T*`, `Handle<T>` and `Ref<T>` also take nil and a
/// destroyed one; `std::optional` and a name with a fallback may be left out; all else is as `convert.h` reads it. A
/// `std::tuple` result is several results. See also `VarArgs`, `ClassName` and `Yield`.
///
/// The last argument of each line says what the member does, for the script reference: each overload of a call, a
/// field or property as a whole (given with its getter).
template <class T>
class ClassBinder {
public:
    using Names = std::initializer_list<Named>;

    explicit ClassBinder(BoundClass& boundClass) : class_(boundClass) {}

    /// `T(...)`, for a record.
    template <class... Parameters>
    ClassBinder& Constructor(Names names = {}, Doc doc = {}) {
        return Factory([](Parameters... arguments) { return New<T>(std::forward<Parameters>(arguments)...); }, names,
                       doc);
    }
    /// `T(...)`, made by `function`.
    ClassBinder& Factory(auto function, Names names = {}, Doc doc = {}) {
        return Add(BoundMember::kConstructor, "new", function, names, doc);
    }

    /// `object:name(...)`
    ClassBinder& Method(const char* name, auto function, Names names = {}, Doc doc = {}) {
        return Add(BoundMember::kMethod, name, function, names, doc);
    }
    /// `T.name(...)`
    ClassBinder& Function(const char* name, auto function, Names names = {}, Doc doc = {}) {
        return Add(BoundMember::kFunction, name, function, names, doc);
    }

    /// `object.name`, read and written. A vector is shown as a live list.
    template <class Class, class Type>
    ClassBinder& Field(const char* name, Type Class::*field, Doc doc = {}) {
        class_.Add(BoundMember::kSetter, name, new Access<Class, Type, true>(field));
        return ReadOnlyField(name, field, doc);
    }
    /// Also how an `Event` is bound.
    template <class Class, class Type>
    ClassBinder& ReadOnlyField(const char* name, Type Class::*field, Doc doc = {}) {
        class_.Add(BoundMember::kGetter, name, new Access<Class, Type, false>(field), {}, doc);
        return *this;
    }
    ClassBinder& Property(const char* name, auto getter, Doc doc = {}) {
        return Add(BoundMember::kGetter, name, getter, {}, doc);
    }
    ClassBinder& Property(const char* name, auto getter, IsSetter auto setter, Doc doc = {}) {
        return Property(name, getter, doc).Add(BoundMember::kSetter, name, setter);
    }
    /// `object.name` read as `field` (a vector as a live list), and written by `setter`.
    template <class Class, class Type>
    requires(!std::is_function_v<Type>) ClassBinder& Property(const char* name, Type Class::*field,
                                                              IsSetter auto setter, Doc doc = {}) {
        return ReadOnlyField(name, field, doc).Add(BoundMember::kSetter, name, setter);
    }

    /// `T.name`, read and written.
    template <class Type>
    ClassBinder& StaticField(const char* name, Type* field, Doc doc = {}) {
        class_.Add(BoundMember::kClassSetter, name, new detail::FieldAccess<void, Type, Type*, true>(field));
        return ReadOnlyStaticField(name, field, doc);
    }
    template <class Type>
    ClassBinder& ReadOnlyStaticField(const char* name, Type* field, Doc doc = {}) {
        class_.Add(BoundMember::kClassGetter, name, new detail::FieldAccess<void, Type, Type*, false>(field), {}, doc);
        return *this;
    }
    ClassBinder& StaticProperty(const char* name, auto getter, Doc doc = {}) {
        return Add(BoundMember::kClassGetter, name, getter, {}, doc);
    }
    ClassBinder& StaticProperty(const char* name, auto getter, IsSetter auto setter, Doc doc = {}) {
        return StaticProperty(name, getter, doc).Add(BoundMember::kClassSetter, name, setter);
    }

private:
    template <class Class, class Type, bool writes>
    using Access = detail::FieldAccess<std::remove_reference_t<detail::Self<T, Class>>, Type, Type Class::*, writes>;

    ClassBinder& Add(BoundMember::Kind kind, const char* name, auto function, Names names = {}, Doc doc = {}) {
        class_.Add(kind, name, detail::MakeOverload<T>(function), names, doc);
        return *this;
    }

    BoundClass& class_;
};

/// The description of all that scripts can reach, from which both a VM's classes and the script reference are made.
/// A name may have a namespace before it: "GameHost.Util". Classes may be declared in any order, and several times, to
/// add members from several files.
class Binder {
public:
    /// Starts with the classes that the binding layer itself needs.
    Binder();
    Binder(Binder&&) = default;

    /// `doc` says what the class is for; it is given where the class is first declared.
    template <class T, class Base = Object>
    ClassBinder<T> Class(std::string_view name, Doc doc = {}) {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>);
        BoundClass& boundClass = Declare(name, &typeid(T), doc);
        boundClass.type = &ObjectType::Of<T>();
        if (!std::is_same_v<T, Object> && (!boundClass.baseType || !std::is_same_v<Base, Object>)) {
            boundClass.baseType = &ObjectType::Of<Base>();
        }
        return ClassBinder<T>(boundClass);
    }

    /// A class with class-wide members only.
    ClassBinder<void> Static(std::string_view name, Doc doc = {}) {
        return ClassBinder<void>(Declare(name, nullptr, doc));
    }

    /// Its values as numbers, and `IntToEnum`.
    template <NamedEnum E>
    void Enum(std::string_view name, Doc doc = {}) {
        BoundClass& boundClass = Declare(name, &typeid(E), doc);
        boundClass.enumeration = &DescribeEnum(E());
        ClassBinder<void>(boundClass)
            .Function(
                "IntToEnum", [](E value) { return value; }, {"value"},
                "`value` as a value of this enumeration, which is a number already; one that names none is an error.");
    }

    /// Where the classes declared from now on belong, below bindings/.
    void SetFolder(std::string folder) { folder_ = std::move(folder); }

    /// Links classes to their bases, and returns them with every base before its heirs.
    std::vector<BoundClass*> Finish();

    /// The most derived bound class of which `object` is one.
    const BoundClass& ClassOf(Object& object);
    const BoundClass* Find(std::string_view name) const;
    const BoundClass* Find(const std::type_info& id) const;

private:
    BoundClass& Declare(std::string_view fullName, const std::type_info* id, Doc doc);

    std::string folder_ = "engine/script";
    std::map<std::string, BoundClass, std::less<>> classes_;
    std::vector<BoundClass*> ordered_;
    std::unordered_map<const std::type_info*, const BoundClass*> classOfType_;
};

}  // namespace engine
