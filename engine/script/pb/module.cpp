#include "engine/script/pb/module.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "engine/base/files.h"
#include "engine/script/pb/tables.h"

namespace engine::pb {
namespace {

/// One call of a function of the module.
struct Call {
    lua_State* state;
    Stack stack;
    /// Shared with calls further up the stack, which a finaliser can interrupt: a change makes a new one.
    std::shared_ptr<const Schema>& current;
    const std::shared_ptr<const Schema> schema;
    Options& options;

    std::string_view Type() const { return stack.GetText(1); }
};

struct Module {
    Vm* vm;
    std::shared_ptr<const Schema> schema;
    Options options;
};

int LoadBytes(Call& call, const std::function<std::string()>& bytes) {
    try {
        call.current = std::make_shared<Schema>(call.schema->With(bytes()));
        return call.stack.Push(true);
    } catch (const Error& error) {
        return call.stack.PushValues(Values{false, error.what()});
    }
}

int Load(Call& call) {
    return LoadBytes(call, [bytes = call.stack.GetText(1)] { return std::string(bytes); });
}

int LoadFile(Call& call) {
    return LoadBytes(call, [path = call.stack.GetText(1)] { return ReadFile(std::string(path)); });
}

int Clear(Call& call) {
    call.current =
        std::make_shared<Schema>(lua_isnoneornil(call.state, 1) ? Schema() : call.schema->Without(call.Type()));
    return 0;
}

int Encode(Call& call) {
    const auto message = call.schema->NewMessage(call.Type());
    lua_settop(call.state, 2);
    Tables(call.state, call.stack, call.options).Read(2, *message);
    if (!message->IsInitialized()) throw Error("{} lacks {}", call.Type(), message->InitializationErrorString());

    std::string bytes;
    {
        proto::io::StringOutputStream sink(&bytes);
        proto::io::CodedOutputStream output(&sink);
        output.SetSerializationDeterministic(true);
        message->SerializeToCodedStream(&output);
    }
    return call.stack.Push(bytes);
}

int Decode(Call& call) {
    const auto message = call.schema->NewMessage(call.Type());
    const std::string_view bytes = call.stack.GetText(2);
    if (!message->ParsePartialFromArray(bytes.data(), int(bytes.size())))
        throw Error("the bytes are no {}", call.Type());
    Tables(call.state, call.stack, call.options).Push(*message);
    return 1;
}

/// Full name, base name, and "message", "map" or "enum"; nothing for an unknown type.
Values DescribeType(const Schema& schema, std::string_view type) {
    if (const proto::Descriptor* message = schema.FindMessage(type)) {
        return {'.' + message->full_name(), message->name(), message->options().map_entry() ? "map" : "message"};
    }
    const proto::EnumDescriptor* enumeration = schema.FindEnum(type);
    return enumeration ? Values{'.' + enumeration->full_name(), enumeration->name(), "enum"} : Values();
}

/// Name, number, type, default and label for each field of a message; name and number for each value of an enum.
std::vector<Values> DescribeFields(const Schema& schema, std::string_view type) {
    std::vector<Values> rows;
    if (const proto::EnumDescriptor* enumeration = schema.FindEnum(type)) {
        for (int i = 0; i < enumeration->value_count(); ++i) {
            rows.push_back({enumeration->value(i)->name(), enumeration->value(i)->number()});
        }
    }
    const proto::Descriptor* message = schema.FindMessage(type);
    for (int i = 0; message && i < message->field_count(); ++i) {
        const proto::FieldDescriptor& field = *message->field(i);
        proto::FieldDescriptorProto written;
        field.CopyTo(&written);
        const char* label = field.is_packed()     ? "packed"
                            : field.is_repeated() ? "repeated"
                            : field.is_required() ? "required"
                                                  : "optional";
        rows.push_back({field.name(), field.number(), written.has_type_name() ? written.type_name() : field.type_name(),
                        written.has_default_value() ? written.default_value() : Value(), label});
    }
    return rows;
}

/// The row that the second argument names or numbers, or an empty one.
Values FindField(Call& call) {
    const bool byName = call.stack.KindAt(2) == Stack::Kind::Text;
    for (Values& row : DescribeFields(*call.schema, call.Type())) {
        if (byName ? row[0].As<std::string>() == call.stack.GetText(2) : row[1].As<int>() == call.stack.GetInt(2))
            return row;
    }
    return {};
}

/// Pushes a function for a `for` loop, which gives the values of one row at a time.
int PushIterator(Call& call, const std::vector<Values>& rows) {
    luaL_loadstring(call.state,
                    "local rows, i = ..., 0 return function() i = i + 1 return unpack(rows[i] or {}, 1, 5) end");
    call.stack.Push(rows);
    lua_call(call.state, 1, 1);
    return 1;
}

int Type(Call& call) { return call.stack.PushValues(DescribeType(*call.schema, call.Type())); }

int Types(Call& call) {
    std::vector<Values> rows;
    for (const std::string& type : call.schema->Types()) rows.push_back(DescribeType(*call.schema, type));
    return PushIterator(call, rows);
}

int Field(Call& call) { return call.stack.PushValues(FindField(call)); }

int FieldList(Call& call) { return PushIterator(call, DescribeFields(*call.schema, call.Type())); }

int Enum(Call& call) {
    const Values row = call.schema->FindEnum(call.Type()) ? FindField(call) : Values();
    return call.stack.Push(row.empty() ? Value() : row[call.stack.KindAt(2) == Stack::Kind::Text ? 1 : 0]);
}

int ToHex(Call& call) {
    std::string text;
    for (unsigned char byte : call.stack.GetText(1)) text += fmt::format("{}{:02X}", text.empty() ? "" : " ", byte);
    return call.stack.Push(text);
}

int Option(Call& call) {
    const std::string_view name = call.stack.GetText(1);
    if (name == "enum_as_name" || name == "enum_as_value") {
        call.options.enumAsName = name == "enum_as_name";
    } else if (name == "int64_as_number" || name == "int64_as_string") {
        call.options.int64AsString = name == "int64_as_string";
    } else {
        throw Error("there is no option \"{}\"", name);
    }
    return 0;
}

constexpr std::pair<const char*, int (*)(Call&)> kFunctions[] = {
    {"load", Load},        {"loadfile", LoadFile}, {"clear", Clear}, {"encode", Encode},
    {"decode", Decode},    {"type", Type},         {"types", Types}, {"field", Field},
    {"fields", FieldList}, {"enum", Enum},         {"tohex", ToHex}, {"option", Option}};

int Dispatch(lua_State* state) {
    auto& module = *static_cast<Module*>(lua_touserdata(state, lua_upvalueindex(1)));
    const auto& [name, function] = kFunctions[lua_tointeger(state, lua_upvalueindex(2))];
    try {
        if (!module.schema) throw Error("the VM is closing");
        // Failures are reported from here; the library would also write its own words to standard error.
        const proto::LogSilencer quiet;
        Call call{state, Stack(state, *module.vm), module.schema, module.schema, module.options};
        return function(call);
    } catch (const std::exception& error) {
        luaL_where(state, 1);
        lua_pushfstring(state, "pb.%s: %s", name, error.what());
        lua_concat(state, 2);
    }
    return lua_error(state);
}

}  // namespace

int Open(lua_State* state) {
    auto* vm = static_cast<Vm*>(lua_touserdata(state, lua_upvalueindex(1)));
    new (lua_newuserdata(state, sizeof(Module))) Module{vm, std::make_shared<Schema>()};
    const int module = lua_gettop(state);
    lua_newtable(state);
    lua_pushcfunction(state, [](lua_State* closing) {
        static_cast<Module*>(lua_touserdata(closing, 1))->schema.reset();
        return 0;
    });
    lua_setfield(state, -2, "__gc");
    lua_setmetatable(state, module);

    lua_newtable(state);
    for (size_t i = 0; i < std::size(kFunctions); ++i) {
        lua_pushvalue(state, module);
        lua_pushinteger(state, lua_Integer(i));
        lua_pushcclosure(state, Dispatch, 2);
        lua_setfield(state, -2, kFunctions[i].first);
    }
    return 1;
}

}  // namespace engine::pb
