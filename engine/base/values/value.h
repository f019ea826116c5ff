#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class Value;
using Values = std::vector<Value>;

/// A function, table or other value that lives in the VM, held by a counted reference. Harmless once the VM has closed.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    /// False once the VM has closed.
    virtual bool IsAlive() const = 0;
    virtual bool IsFunction() const = 0;
    virtual bool IsTable() const = 0;
    /// The same for all references to one script value.
    virtual const void* Identity() const = 0;
    /// The function's results; absent when it failed, which is logged with its traceback, or the VM has closed.
    virtual std::optional<Values> Call(std::span<const Value> arguments) const = 0;
    /// One level of a table: a list if its keys are 1 to n, else a map whose number keys are written as texts. Nil for
    /// what is no table.
    virtual Value Snapshot() const = 0;
    /// Where a function was written, such as "Main.lua:12"; empty when that is not known.
    virtual std::string Where() const { return ""; }
};

using ScriptRef = std::shared_ptr<const ScriptObject>;

/// A value of any type that scripts and data files know. Host code passes these to scripts, and a JSON file is read
/// into one. `convert.h` turns it into C++ types and back.
class Value {
public:
    using List = Values;
    using Map = std::vector<std::pair<std::string, Value>>;  ///< In the order of the file.
    using Variant = std::variant<std::monostate, bool, double, int64_t, std::string, Vec2, Vec3, Quat, Color, List, Map,
                                 Ref<Object>, ScriptRef>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool flag) : data_(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) Value(Number number) {
        if constexpr (std::is_integral_v<Number>) {
            data_.emplace<int64_t>(int64_t(number));
        } else {
            data_.emplace<double>(number);
        }
    }
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : data_(int64_t(value)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Vec2 vector) : data_(vector) {}
    Value(Vec3 vector) : data_(vector) {}
    Value(Quat rotation) : data_(rotation) {}
    Value(Color color) : data_(color) {}
    Value(List list);
    Value(Map map);
    Value(ScriptRef script);
    /// Nil for null.
    Value(const Object* object);
    template <class T, bool owner>
    Value(const BasicHandle<T, owner>& handle) : Value(dynamic_cast<const Object*>(handle.Get())) {}

    // Out of line, because the variant's are slow to compile.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNil() const { return data_.index() == 0; }
    /// The content if it is exactly a `T`, one of the variant's types; else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data_);
    }
    const Variant& Data() const { return data_; }

    /// Converted to a `T`; throws `Error` when it does not fit. Defined in `convert.h`.
    template <class T>
    T As() const;

    /// A map's member, or null.
    const Value* Find(std::string_view key) const;
    /// What kind of value it is, for messages: "a number", "a list".
    std::string Kind() const;

private:
    Variant data_;
};

/// Throws `Error` with the line and column of what is wrong.
Value ParseJson(std::string_view text);

}  // namespace engine
