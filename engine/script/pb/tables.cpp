#include "engine/script/pb/tables.h"

#include <charconv>

namespace engine::pb {
namespace {

// As deep as the library's parser goes; it also ends a table that contains itself.
constexpr int kMaxDepth = 100;
// An error names the fields down to this depth, and marks that it has left out those below.
constexpr int kNamedDepth = 8;

}  // namespace

void Tables::Read(int table, proto::Message& message, int depth) {
    if (!lua_istable(state_, table)) detail::ThrowMismatch("a table", stack_.GetValue(table));
    if (depth > kMaxDepth || !lua_checkstack(state_, LUA_MINSTACK)) throw Error("nested more than {} deep", kMaxDepth);
    const proto::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i, lua_pop(state_, 1)) {
        const Field& field = *type.field(i);
        stack_.PushText(field.name());
        lua_rawget(state_, table);
        try {
            if (!lua_isnil(state_, -1)) ReadField(stack_.Top(), message, field, depth);
        } catch (const Error& error) {
            if (depth > kNamedDepth) throw;
            throw Error("{}: {}{}", field.name(), depth == kNamedDepth ? "...: " : "", error.what());
        }
    }
}

void Tables::ReadField(int index, proto::Message& message, const Field& field, int depth) {
    if (!field.is_repeated()) return ReadOne(index, message, field, depth);
    if (!lua_istable(state_, index)) detail::ThrowMismatch("a table", stack_.GetValue(index));
    if (field.is_map()) {
        for (lua_pushnil(state_); lua_next(state_, index); lua_pop(state_, 1)) {
            proto::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            ReadOne(index + 1, entry, *field.message_type()->map_key(), depth);
            ReadOne(index + 2, entry, *field.message_type()->map_value(), depth);
        }
        return;
    }
    for (int i = 1, count = int(lua_objlen(state_, index)); i <= count; ++i, lua_pop(state_, 1)) {
        lua_rawgeti(state_, index, i);
        ReadOne(index + 1, message, field, depth);
    }
}

void Tables::ReadOne(int index, proto::Message& message, const Field& field, int depth) {
    using R = proto::Reflection;
    const R& reflection = *message.GetReflection();
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, ReadInteger<int32_t>(index));
        case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32, ReadInteger<uint32_t>(index));
        case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, ReadInteger<int64_t>(index));
        case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, ReadInteger<uint64_t>(index));
        case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, stack_.GetFloat(index));
        case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, stack_.GetDouble(index));
        case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, stack_.GetBool(index));
        case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString, std::string(stack_.GetText(index)));
        case Field::CPPTYPE_ENUM: return store(&R::SetEnumValue, &R::AddEnumValue, ReadEnum(index, *field.enum_type()));
        case Field::CPPTYPE_MESSAGE:
            if (!field.message_type()->file()->pool()->FindMessageTypeByName(field.message_type()->full_name())) {
                throw Error("its type {} is not loaded", field.message_type()->full_name());
            }
            return Read(index,
                        field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                            : *reflection.MutableMessage(&message, &field),
                        depth + 1);
    }
}

template <class Integer>
Integer Tables::ReadInteger(int index) {
    if (lua_type(state_, index) == LUA_TNUMBER) return stack_.GetValue(index).As<Integer>();

    // The VM's 64-bit integers are read from their text too, which covers the whole unsigned range.
    std::string text;
    if (stack_.KindAt(index) == Stack::Kind::Number && luaL_callmeta(state_, index, "__tostring")) {
        text = stack_.GetText(-1);
        text.erase(text.find_last_not_of("UL") + 1);
        lua_pop(state_, 1);
    } else if (lua_type(state_, index) == LUA_TSTRING) {
        text = stack_.GetText(index);
    } else {
        detail::ThrowMismatch("a number", stack_.GetValue(index));
    }
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Error("\"{}\" does not fit", text);
    return number;
}

int Tables::ReadEnum(int index, const proto::EnumDescriptor& type) {
    if (lua_type(state_, index) != LUA_TSTRING) return stack_.GetInt(index);
    const proto::EnumValueDescriptor* value = type.FindValueByName(std::string(stack_.GetText(index)));
    if (!value) throw Error("\"{}\" is no value of {}", stack_.GetText(index), type.full_name());
    return value->number();
}

void Tables::Push(const proto::Message& message) {
    if (!lua_checkstack(state_, LUA_MINSTACK)) throw Error("the script stack is full");
    const proto::Reflection& reflection = *message.GetReflection();
    const proto::Descriptor& type = *message.GetDescriptor();
    lua_createtable(state_, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        if (field.is_repeated()) {
            lua_newtable(state_);
            for (int element = 0; element < reflection.FieldSize(message, &field); ++element) {
                if (field.is_map()) {
                    const proto::Message& entry = reflection.GetRepeatedMessage(message, &field, element);
                    PushOne(entry, *field.message_type()->map_key(), -1);
                    PushOne(entry, *field.message_type()->map_value(), -1);
                } else {
                    stack_.PushNumber(element + 1);
                    PushOne(message, field, element);
                }
                lua_rawset(state_, -3);
            }
        } else if (!field.has_presence() || reflection.HasField(message, &field)) {
            PushOne(message, field, -1);
        } else {
            continue;
        }
        lua_setfield(state_, -2, field.name().c_str());
    }
}

void Tables::PushOne(const proto::Message& message, const Field& field, int element) {
    using R = proto::Reflection;
    const R& reflection = *message.GetReflection();
    const auto get = [&](auto single, auto repeated) {
        return element < 0 ? (reflection.*single)(message, &field) : (reflection.*repeated)(message, &field, element);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return stack_.PushNumber(get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_UINT32: return stack_.PushNumber(get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_INT64: return PushInteger(get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT64: return PushInteger(get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_FLOAT: return stack_.PushNumber(get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE: return stack_.PushNumber(get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_BOOL: return stack_.PushBool(get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return stack_.PushText(get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_ENUM: {
            const int number = get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
            const auto* named = options_.enumAsName ? field.enum_type()->FindValueByNumber(number) : nullptr;
            return named ? stack_.PushText(named->name()) : stack_.PushNumber(number);
        }
        case Field::CPPTYPE_MESSAGE:
            return Push(element < 0 ? reflection.GetMessage(message, &field)
                                    : reflection.GetRepeatedMessage(message, &field, element));
    }
}

template <class Integer>
void Tables::PushInteger(Integer number) {
    if (options_.int64AsString) return stack_.PushText(std::to_string(number));
    if (std::in_range<int64_t>(number)) return stack_.PushValue(number);
    // Too large for an int64_t: only a literal makes the VM's unsigned kind.
    luaL_loadstring(state_, fmt::format("return {}ULL", number).c_str());
    lua_call(state_, 0, 1);
}

}  // namespace engine::pb
