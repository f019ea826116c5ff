#pragma once

#include <lua.hpp>

#include "engine/script/pb/schema.h"
#include "engine/script/stack.h"

namespace engine::pb {

struct Options {
    bool enumAsName = true;
    bool int64AsString = false;
};

/// Turns Lua tables into messages and back. What does not fit throws an `Error` that names the field.
class Tables {
public:
    Tables(lua_State* state, Stack& stack, Options options) : state_(state), stack_(stack), options_(options) {}

    /// Members that the message does not have are passed over.
    void Read(int table, proto::Message& message, int depth = 0);
    /// A scalar that is absent gets its default if the field cannot tell the two apart; a repeated field is never nil.
    void Push(const proto::Message& message);

private:
    using Field = proto::FieldDescriptor;

    void ReadField(int index, proto::Message& message, const Field& field, int depth);
    void ReadOne(int index, proto::Message& message, const Field& field, int depth);
    template <class Integer>
    Integer ReadInteger(int index);
    int ReadEnum(int index, const proto::EnumDescriptor& type);
    /// `element` is -1 for a field that is not repeated.
    void PushOne(const proto::Message& message, const Field& field, int element);
    template <class Integer>
    void PushInteger(Integer number);

    lua_State* state_;
    Stack& stack_;
    Options options_;
};

}  // namespace engine::pb
