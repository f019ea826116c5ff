/*
 * Builds the table of classes and members that scripts can reach. `Declare` creates or reopens a
 * class, `BoundClass::Add` checks each overload and files it under its member, and `Finish` links
 * the bases and sorts the classes. `ClassOf` falls back on that sorted list, so it needs `Finish`
 * to have run. Mistakes in a binding throw `Error` while the table is built, before a script can
 * meet them.
 */
#include "engine/script/binder.h"

#include <algorithm>

namespace engine {
namespace {

// Counts the class itself: 1 without a base, 0 for null.
int Depth(const BoundClass* boundClass) { return boundClass ? 1 + Depth(boundClass->base) : 0; }

bool IsNull(const Value& value) { return value.If<Ref<Object>>() ? !*value.If<Ref<Object>>() : value.IsNil(); }

}  // namespace

void BoundClass::Add(BoundMember::Kind kind, const char* memberName, Overload* overload,
                     std::initializer_list<Named> names, Doc doc) {
    // Owned from the first line, so that the errors below free it.
    std::unique_ptr<Overload> owned(overload);
    owned->doc = doc.text;
    const bool isCall =
        kind == BoundMember::kMethod || kind == BoundMember::kFunction || kind == BoundMember::kConstructor;
    // A method's `parameterTypes` include its object, which has no name here: two names go with
    // three types. Getters and setters are not checked.
    if (isCall && names.size() + (kind == BoundMember::kMethod) != owned->parameterTypes.size()) {
        throw Error("the binding of {}.{} does not name each parameter once", name, memberName);
    }
    owned->names = names;
    // A method's object is argument 1.
    for (size_t index = kind == BoundMember::kMethod ? 2 : 1; const Named& parameter : names) {
        // Bit n of the mask stands for argument n, so a method's first named parameter is tested
        // at bit 2. From 64 on there is no bit, and the shift would be undefined.
        if (parameter.infinite && !(index < 64 && (owned->numberArguments >> index & 1))) {
            throw Error("the binding of {}.{} lets {} be math.huge, which only a number may be", name, memberName,
                        parameter.name);
        }
        if (parameter.infinite) owned->infiniteArguments |= uint64_t(1) << index;
        ++index;
    }

    // The kind is part of the key, so a getter and a setter of one name are two members. A call
    // bound again under its name becomes a further overload instead.
    auto found = std::find_if(members.begin(), members.end(), [&](const BoundMember& member) {
        return member.kind == kind && member.name == memberName;
    });
    if (found != members.end() && !isCall) throw Error("{}.{} is bound twice", name, memberName);
    BoundMember& member = found != members.end() ? *found : members.emplace_back(BoundMember{this, kind, memberName});
    member.overloads.push_back(std::move(owned));
    // One fallback in any overload marks the whole member.
    for (const Named& parameter : names) member.hasFallbacks |= !parameter.fallback.IsNil();
}

// `op_Equality` can compare plain pointers, because nil and a destroyed object both arrive as
// null.
Binder::Binder() {
    Class<Object>("HostObject",
                  "What every object of the host is: one Lua value for each, and a destroyed one reads as null.")
        .Function(
            "op_Equality", [](Object* a, Object* b) { return a == b; }, {"a", "b"},
            "Whether `a` and `b` are the same object; nil and a destroyed object are equal.")
        .Function("IsNull", &IsNull, {"value"}, "True for nil and for a destroyed object; a global of its own.");

    // The start script makes `#list`, `list[i]` and `list[i] = v` of the first three.
    Class<ListView>(
        "HostList",
        "A live view of a list that the host keeps, counted from 1: `#list`, `list[i]` (nil outside it), "
        "`list[i] = v` (an error outside it). It is userdata: `ipairs` and `pairs` take only plain tables, so walk "
        "`list:ToTable()` or count to `#list`.")
        .Method("__len", &ListView::Count)
        .Method("__get", &ListView::Get, {"index"})
        .Method("__set", &ListView::Set, {"index", "value"})
        .Method("Add", &ListView::Add, {"value"}, "Appends `value`, checked as the list's element type.")
        .Method("Clear", &ListView::Clear, {}, "Empties the list.")
        // A plain table, holes and all: a list of Values would come back as a host list.
        .Method(
            "ToTable", [](const ListView& list) { return Value(list.ToTable()); }, {},
            "A plain array of the elements as they are now; it does not follow later changes.");
}

BoundClass& Binder::Declare(std::string_view fullName, const std::type_info* id, Doc doc) {
    const size_t point = fullName.rfind('.');
    // "GameHost.Util" gives the name `Util` and the space `GameHost`. Without a point, `npos + 1`
    // wraps to 0 and the whole name is taken.
    const std::string name(fullName.substr(point + 1));
    // The key is the name without its namespace. A class declared again keeps its entry, with its
    // members and its first folder.
    BoundClass& boundClass = classes_.try_emplace(name, BoundClass{.name = name, .folder = folder_}).first->second;
    if (point != std::string_view::npos) boundClass.space = fullName.substr(0, point);
    // `Static` passes no id, so it can add to a class of any type without a clash.
    if (id && boundClass.id && *boundClass.id != *id) throw Error("two classes are bound as {}", name);
    if (id) boundClass.id = id;
    if (doc.text && boundClass.doc) throw Error("{} is described twice", name);
    if (doc.text) boundClass.doc = doc.text;
    return boundClass;
}

std::vector<BoundClass*> Binder::Finish() {
    // Starting afresh lets `Finish` run again after more classes are declared.
    ordered_.clear();
    for (auto& [name, boundClass] : classes_) {
        ordered_.push_back(&boundClass);
        if (!boundClass.baseType) continue;
        boundClass.base = Find(boundClass.baseType->id);
        if (!boundClass.base) throw Error("{}, the base of {}, is not bound", TypeName(boundClass.baseType->id), name);
    }
    // Depth follows the `base` links, so they must all be set by now. Classes of equal depth stay
    // in the map's order, by name.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](auto* a, auto* b) { return Depth(a) < Depth(b); });
    return ordered_;
}

const BoundClass& Binder::ClassOf(Object& object) {
    // Keyed by the object's dynamic type, so the searches below run once per type.
    const BoundClass*& known = classOfType_[&typeid(object)];
    if (!known) known = Find(typeid(object));
    if (!known) {
        // For a type that is not bound itself, the walk goes from the deepest class up, so a
        // derived class is met before its base. `HostObject`, bound in the constructor, is there
        // to end it.
        known = *std::find_if(ordered_.rbegin(), ordered_.rend(),
                              [&](const BoundClass* each) { return each->type && each->type->matches(&object); });
    }
    return *known;
}

const BoundClass* Binder::Find(std::string_view name) const {
    auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : &found->second;
}

const BoundClass* Binder::Find(const std::type_info& id) const {
    for (const auto& [name, boundClass] : classes_) {
        // Compares the types themselves and not the addresses of their `type_info`. Classes
        // declared only through `Static` have no id and are passed over.
        if (boundClass.id && *boundClass.id == id) return &boundClass;
    }
    return nullptr;
}

}  // namespace engine
