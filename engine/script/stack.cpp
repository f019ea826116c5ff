/*
 * Moves values between C++ and a Lua stack, and gives scripts live access to C++ lists. The
 * header's inline readers fall back on the functions here, which settle `math.huge` and leave the
 * rest to `GetValue` and the conversions of `Value`. Pushing runs the other way: `PushValue` picks
 * a Lua form for each alternative and calls itself for nested lists and maps. Objects and list
 * views are looked up by pointer in registry tables first, so that pushing one again can find the
 * userdata it already has.
 */
#include "engine/script/stack.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <lua.hpp>

#include "engine/base/strings.h"
#include "engine/script/script_value.h"
#include "engine/script/stack_slots.h"
#include "engine/script/vm.h"

namespace engine {
namespace {

constexpr int kCdataType = 10;  // LuaJIT's, which its headers do not name.
// Up to 2^53 a double holds each whole number exactly, but 2^53 + 1 would round to 2^53, so
// `PushValue` sends larger magnitudes through `joinInteger`.
constexpr int64_t kLargestExactInteger = int64_t(1) << 53;

/// The readers take the usual case themselves, and leave the rest, with its errors, to the conversions of `Value`.
template <class T>
[[gnu::noinline, gnu::cold]] T Converted(const Stack& stack, int index) {
    return stack.GetValue(index).As<T>();
}

}  // namespace

// Climbs from the recorded class through its bases, comparing addresses of types. It never touches
// the object itself, so it still answers once that is destroyed.
bool Stack::Box::IsOf(const ObjectType& other) const {
    for (const BoundClass* each = boundClass; each; each = each->base) {
        if (each->type == &other) return true;
    }
    return false;
}

// `list_` is a bare pointer that cannot tell whether its memory is still there, so the other
// methods get it only through this check of the owner. Any of them may therefore throw.
void* ListView::List() const {
    if (owner_.Expired()) throw Error("the list's object was destroyed");
    return list_;
}

Value ListView::Get(int index) const {
    // Index 1 reads element 0. An index below 1 gives nil before `Count` runs, so that case does
    // not throw even when the owner is gone.
    return index >= 1 && index <= Count() ? access_.get(List(), size_t(index - 1)) : Value();
}

void ListView::Set(int index, const Value& value) {
    // One past the end is refused too: in a list of three, index 4 would become 3, the size, where
    // `access_.set` appends. Growing is left to `Add`.
    if (index < 1 || index > Count()) throw Error("index {} is outside a list of {}", index, Count());
    access_.set(List(), size_t(index - 1), value);
}

Values ListView::ToTable() const {
    Values values;
    for (int index = 1; index <= Count(); ++index) values.push_back(Get(index));
    return values;
}

int Stack::Top() const { return slots::Count(state_); }

Stack::Kind Stack::KindAt(int index) const {
    // `slots::Number` gives NaN for what it cannot read as a number. A number that is itself NaN
    // therefore falls through to the switch, which still reports it as one.
    if (!std::isnan(slots::Number(state_, index))) return Kind::Number;
    switch (lua_type(state_, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return Kind::Nil;
        case LUA_TBOOLEAN: return Kind::Boolean;
        case LUA_TNUMBER:
        case kCdataType: return Kind::Number;
        case LUA_TSTRING: return Kind::Text;
        case LUA_TTABLE: return Kind::Table;
        case LUA_TFUNCTION: return Kind::Function;
        default: return IsObject(index, ObjectType::Of<ListView>()) ? Kind::Table : Kind::Other;
    }
}

// The class recorded in the box is tried first, which is what lets a destroyed object match. Only
// a live object can then be asked whether it, or its script extension, matches.
bool Stack::IsObject(int index, const ObjectType& type) const {
    const Box* box = BoxAt(index);
    if (!box) return false;
    if (box->IsOf(type)) return true;
    Object* object = box->object.Get();
    return object && (type.matches(object) || type.matches(object->ScriptExtension()));
}

bool Stack::OtherBool(int index) const { return Converted<bool>(*this, index); }

bool Stack::MayBeInfinite(double number, int index) const {
    // Only `math.huge`: no limit is ever minus infinity.
    return number == HUGE_VAL && index > 0 && index < 64 && (infinite >> index & 1);
}

double Stack::OtherDouble(int index, double number) const {
    return MayBeInfinite(number, index) ? number : Converted<double>(*this, index);
}

float Stack::OtherFloat(int index, double number) const {
    return MayBeInfinite(number, index) ? float(number) : Converted<float>(*this, index);
}

int Stack::OtherInt(int index, double number) const {
    // An int has no infinity, so INT_MAX stands in for it. Without the mark, `math.huge` goes to
    // the conversion like other numbers out of range, such as 3e9.
    return MayBeInfinite(number, index) ? INT_MAX : Converted<int>(*this, index);
}

std::string_view Stack::GetText(int index) const {
    // The type is checked first because `lua_tolstring` would accept a number and turn it into a
    // string in its stack slot. The view returned points into Lua's own memory, so it must not
    // outlive the string there.
    if (lua_type(state_, index) != LUA_TSTRING) detail::ThrowMismatch("a text", GetValue(index));
    size_t size = 0;
    const char* text = lua_tolstring(state_, index, &size);
    return {text, size};
}

// Reads x, y and z directly, and hands over to the conversion at the first part that does not fit.
// `index` must be positive, since a key is pushed before the table is used again.
Vec3 Stack::GetVec3(int index) const {
    if (lua_type(state_, index) == LUA_TTABLE) {
        Vec3 vector(0);
        int found = 0;
        for (; found < 3; ++found) {
            lua_pushlstring(state_, &"xyz"[found], 1);
            lua_rawget(state_, index);
            const double number = slots::Number(state_, Top());
            lua_pop(state_, 1);
            // Negated so that NaN, which is what a missing part reads as, fails as well. With z
            // missing, `found` stays at 2 and the conversion takes over.
            if (!(std::abs(number) <= FLT_MAX)) break;
            vector[found] = float(number);
        }
        if (found == 3) return vector;
    }
    return Converted<Vec3>(*this, index);
}

Object* Stack::GetOtherObject(int index, const ObjectType& type, bool required) const {
    const Box* box = BoxAt(index);
    if (Object* object = box ? box->object.Get() : nullptr) {
        if (box->IsOf(type) || type.matches(object)) return object;
        // Gives the extension and not the object, because the caller casts the result to the type
        // it asked for.
        if (type.matches(object->ScriptExtension())) return object->ScriptExtension();
    } else if (box || lua_isnoneornil(state_, index)) {
        if (!required) return nullptr;
        if (box) throw Error("the {} was destroyed", box->boundClass->name);
    }
    // Reached by a live object of another class, by a value that is no object, and by nil where
    // one is required. No return follows, so this call has to throw.
    detail::ThrowMismatch("a " + TypeName(type.id), GetValue(index));
}

ClassName Stack::GetClassName(int index) const {
    if (lua_type(state_, index) != LUA_TTABLE) return {std::string(GetText(index))};
    // A raw read takes only the table's own field and runs no metamethod. The name is copied into
    // a `Value` before the pop, so it does not depend on the stack.
    lua_pushliteral(state_, "__name");
    lua_rawget(state_, index);
    const Value name = GetValue(Top());
    lua_pop(state_, 1);
    if (!name.If<std::string>()) detail::ThrowMismatch("a class or its name", GetValue(index));
    return {*name.If<std::string>()};
}

// `index` must not be relative to the top, since some cases push before they use it; hence calls
// such as `GetValue(Top())`.
Value Stack::GetValue(int index) const {
    switch (lua_type(state_, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return bool(lua_toboolean(state_, index));
        case LUA_TNUMBER: return lua_tonumber(state_, index);
        case LUA_TSTRING: return GetText(index);
        case kCdataType: {
            Reserve(3);
            lua_rawgeti(state_, LUA_REGISTRYINDEX, vm_.slots_.splitInteger);
            lua_pushvalue(state_, index);
            lua_call(state_, 1, 2);
            const bool isInteger = lua_isnumber(state_, -1);
            // The high half comes first and is signed, the low half is not: -2097153 and
            // 4294967295 make -2^53 - 1. A second result that is no number marks cdata that is not
            // an integer, which is then wrapped below like a table.
            const int64_t number = int64_t(lua_tonumber(state_, -2)) * 0x100000000 + int64_t(lua_tonumber(state_, -1));
            lua_pop(state_, 2);
            if (isInteger) return number;
            break;
        }
        default:
            if (const Box* box = BoxAt(index)) {
                if (const auto* view = dynamic_cast<ListView*>(box->object.Get())) {
                    // The list of a destroyed object reads as that object does: null.
                    if (view->OwnerExpired()) return Ref<Object>();
                    return view->ToTable();
                }
                return box->object;
            }
    }
    Reserve(2);
    return ScriptRef(std::make_shared<ScriptValue>(state_, index, vm_));
}

Values Stack::GetValues(int first) const {
    Values values;
    for (int index = first, top = Top(); index <= top; ++index) values.push_back(GetValue(index));
    return values;
}

void Stack::Reserve(size_t slots) const {
    // The size is compared before the cast, as a count above INT_MAX would not survive the
    // narrowing to int.
    if (slots > INT_MAX || !lua_checkstack(state_, int(slots))) throw Error("too many values for the script stack");
}

void Stack::PushBool(bool flag) { lua_pushboolean(state_, flag); }

void Stack::PushNumber(double number) { lua_pushnumber(state_, number); }

void Stack::PushText(std::string_view text) { lua_pushlstring(state_, text.data(), text.size()); }

// Leaves exactly one value on the stack: nil for a null or dead object, otherwise the userdata
// registered for its script face.
void Stack::PushObject(const Object* given) {
    const Handle<Object> object(given && given->IsAlive() ? const_cast<Object*>(given)->ScriptFace() : nullptr);
    if (!object) return lua_pushnil(state_);

    // A table with weak values keeps the one userdata of each object.
    void* key = const_cast<void*>(object.Identity());
    lua_rawgeti(state_, LUA_REGISTRYINDEX, vm_.slots_.objects);
    lua_pushlightuserdata(state_, key);
    lua_rawget(state_, -2);
    if (lua_isnil(state_, -1)) {
        lua_pop(state_, 1);
        const BoundClass& boundClass = vm_.binder_.ClassOf(*object);
        // Making the userdata may run finalisers, which may push this object themselves: then theirs is the one.
        void* memory = lua_newuserdata(state_, sizeof(Box));
        lua_pushlightuserdata(state_, key);
        lua_rawget(state_, -3);
        if (!lua_isnil(state_, -1)) {
            // The stack holds the table, the new userdata and the one found. The found one
            // replaces the table and the new one is dropped; it has no metatable yet, so its
            // unfilled memory is never finalised.
            lua_replace(state_, -3);
            lua_settop(state_, -2);
            return;
        }
        lua_pop(state_, 1);
        // The box is filled in before it gets its metatable, so that a finaliser can never meet
        // one without its tag and object.
        new (memory) Box{Box::kTag, object, &boundClass, boundClass.type};
        lua_rawgeti(state_, LUA_REGISTRYINDEX, boundClass.metatable);
        lua_setmetatable(state_, -2);
        lua_pushlightuserdata(state_, key);
        lua_pushvalue(state_, -2);
        lua_rawset(state_, -4);
    }
    lua_replace(state_, -2);
}

void Stack::PushList(Object* owner, void* list, const ListAccess& access) {
    lua_rawgeti(state_, LUA_REGISTRYINDEX, vm_.slots_.lists);
    lua_pushlightuserdata(state_, list);
    lua_rawget(state_, -2);
    const Box* box = BoxAt(Top());
    const auto* known = box ? dynamic_cast<ListView*>(box->object.Get()) : nullptr;
    // An address alone does not identify a list: it may have been reused after its owner went, or
    // be shared by a list of another type. `Shows` therefore compares owner and access as well.
    if (!known || !known->Shows(owner, access)) {
        lua_pop(state_, 1);
        PushObject(New<ListView>(owner, list, access).Get());
        // A finaliser that ran meanwhile may have shown the same list.
        lua_pushlightuserdata(state_, list);
        lua_rawget(state_, -3);
        box = BoxAt(Top());
        known = box ? dynamic_cast<ListView*>(box->object.Get()) : nullptr;
        if (known && known->Shows(owner, access)) {
            lua_replace(state_, -2);
        } else {
            lua_pop(state_, 1);
            lua_pushlightuserdata(state_, list);
            lua_pushvalue(state_, -2);
            lua_rawset(state_, -4);
        }
    }
    lua_replace(state_, -2);
}

// Takes one character of `names` for each part, so there must be at least as many: "xy" with 3 and
// 4 makes a table with x = 3 and y = 4.
void Stack::PushParts(int metatable, const char* names, std::initializer_list<float> parts) {
    lua_createtable(state_, 0, int(parts.size()));
    for (float part : parts) {
        lua_pushlstring(state_, names++, 1);
        lua_pushnumber(state_, part);
        lua_rawset(state_, -3);
    }
    lua_rawgeti(state_, LUA_REGISTRYINDEX, metatable);
    lua_setmetatable(state_, -2);
}

void Stack::PushValue(const Value& value) {
    // Reserved anew at each level, since a nested list or map leaves its table, and a map its key
    // too, on the stack while the member is pushed.
    Reserve(6);
    if (const auto* flag = value.If<bool>()) {
        PushBool(*flag);
    } else if (const auto* number = value.If<double>()) {
        PushNumber(*number);
    } else if (const auto* whole = value.If<int64_t>()) {
        if (*whole >= -kLargestExactInteger && *whole <= kLargestExactInteger) return PushNumber(double(*whole));
        lua_rawgeti(state_, LUA_REGISTRYINDEX, vm_.slots_.joinInteger);
        // The shift keeps the sign and the mask makes the low half non-negative, so both fit a
        // double exactly: 2^53 + 1 is passed as 2097152 and 1. `GetValue` puts the halves together
        // again.
        PushNumber(double(*whole >> 32));
        PushNumber(double(*whole & 0xffffffff));
        lua_call(state_, 2, 1);
    } else if (const auto* text = value.If<std::string>()) {
        PushText(*text);
    } else if (const auto* object = value.If<Ref<Object>>()) {
        PushObject(object->Get());
    } else if (const auto* flat = value.If<Vec2>()) {
        PushParts(vm_.slots_.vec2, "xy", {flat->x, flat->y});
    } else if (const auto* vector = value.If<Vec3>()) {
        PushParts(vm_.slots_.vec3, "xyz", {vector->x, vector->y, vector->z});
    } else if (const auto* rotation = value.If<Quat>()) {
        PushParts(vm_.slots_.quat, "xyzw", {rotation->x, rotation->y, rotation->z, rotation->w});
    } else if (const auto* color = value.If<Color>()) {
        PushParts(vm_.slots_.color, "rgba", {color->r, color->g, color->b, color->a});
    } else if (const auto* list = value.If<Value::List>()) {
        lua_createtable(state_, int(list->size()), 0);
        for (size_t i = 0; i < list->size(); ++i) {
            PushValue((*list)[i]);
            lua_rawseti(state_, -2, int(i + 1));
        }
    } else if (const auto* map = value.If<Value::Map>()) {
        lua_createtable(state_, 0, int(map->size()));
        for (const auto& [key, member] : *map) {
            // A key becomes a number only if printing that number gives the same text back. So "7"
            // is pushed as 7, while "07" stays a text and cannot collide with it.
            const std::optional<int> numberKey = ParseNumber<int>(key);
            numberKey&& std::to_string(*numberKey) == key ? PushNumber(*numberKey) : PushText(key);
            PushValue(member);
            lua_rawset(state_, -3);
        }
    } else if (const auto* script = value.If<ScriptRef>()) {
        static_cast<const ScriptValue&>(**script).Push(state_, vm_);
    } else {
        lua_pushnil(state_);
    }
}

int Stack::PushValues(std::span<const Value> values) {
    Reserve(values.size());
    for (const Value& value : values) PushValue(value);
    return int(values.size());
}

// Does not yield itself: it stores what to wait for in the VM and returns `kYield`, which no count
// of results can equal. Each check comes before the store, so a throw leaves `yield_` as it was.
int Stack::PushYield(Yield yield) {
    if (vm_.routineThread_ != state_) throw Error("only a function given to Routine.Start can wait");
    // Checked before the wait is kept, since the yield is what fails: inside a comparator of `table.sort`, say.
    if (!lua_isyieldable(state_))
        throw Error("cannot wait in a function called from C: attempt to yield across C-call boundary");
    if (const auto* run = std::get_if<Ref<RoutineRun>>(&yield.until); run && *run && RoutineRun::Running()) {
        RoutineRun::Running()->CheckWaitFor(**run);
    }
    vm_.yield_ = std::move(yield);
    return kYield;
}

// Expects the VM as a light or full userdata in its first upvalue. It clears the reference but
// leaves the tag and class, so a box still reachable from another finaliser reads as a destroyed
// object.
int Stack::CollectBox(lua_State* state) {
    if (Box* box = Stack(state, *static_cast<Vm*>(lua_touserdata(state, lua_upvalueindex(1)))).BoxAt(1)) {
        box->object = nullptr;
    }
    return 0;
}

}  // namespace engine
