/*
 * Implements the non-template part of a value and reads JSON text into one. The parser reports
 * each piece as an event: scalars go straight to Add, while objects and arrays are opened on a
 * stack and added to their parent once they close. What is added with nothing open becomes the
 * result. Errors are thrown out of the event handlers, so the caller of a failed parse gets no
 * partial value.
 */
#include "engine/base/values/value.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Every reader of a value walks it recursively.
constexpr int kMaxJsonDepth = 200;

/// Builds the tree straight from the parser's events, in the file's order.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    // Integers are stored signed, so one above INT64_MAX becomes a double: 9223372036854775808
    // turns into a floating number instead of wrapping to a negative one.
    bool number_unsigned(uint64_t number) override { return number > INT64_MAX ? Add(double(number)) : Add(number); }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The nil holds the place until Add puts in the value that follows. A repeated name gets a
        // second entry, and Find then returns the first.
        open_.back().map.emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw Error("not JSON: {}", message.substr(message.find("] ") + 2));
    }

private:
    struct Container {
        bool isMap;
        Value::Map map;
        Value::List list;
    };

    bool Open(bool isMap) {
        // With 200 containers open, the next one is refused before it is pushed.
        if (open_.size() >= kMaxJsonDepth) throw Error("JSON nested more than {} deep", kMaxJsonDepth);
        open_.push_back({isMap});
        return true;
    }

    bool Close() {
        Container done = std::move(open_.back());
        // Popped before the Add, so that the finished container goes into its parent and not into
        // itself.
        open_.pop_back();
        return done.isMap ? Add(std::move(done.map)) : Add(std::move(done.list));
    }

    bool Add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isMap) {
            open_.back().map.back().second = std::move(value);
        } else {
            open_.back().list.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

}  // namespace

Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Map map) : data_(std::move(map)) {}
Value::Value(ScriptRef script) {
    // A null reference leaves the value nil, because Kind dereferences a held script without a
    // check.
    if (script) data_ = std::move(script);
}
Value::Value(const Object* object) {
    if (object) data_.emplace<Ref<Object>>(const_cast<Object*>(object));
}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const Value* Value::Find(std::string_view key) const {
    if (const Map* map = If<Map>()) {
        for (const auto& [name, value] : *map) {
            if (name == key) return &value;
        }
    }
    return nullptr;
}

std::string Value::Kind() const {
    if (const auto* object = If<Ref<Object>>()) {
        Object* live = object->Get();
        return live ? "a " + TypeName(typeid(*live)) : "a destroyed object";
    }
    if (const auto* script = If<ScriptRef>())
        return (*script)->IsFunction() ? "a function" : (*script)->IsTable() ? "a table" : "a foreign value";
    // Indexed by the order of the variant's types, so the two must change together; 2 and 3 are
    // both numbers. Objects and scripts, the last two types, have returned above.
    static constexpr const char* kKinds[] = {"nil",    "a boolean", "a number", "a number", "a text", "a Vec2",
                                             "a Vec3", "a Quat",    "a Color",  "a list",   "a map"};
    return kKinds[data_.index()];
}

Value ParseJson(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

}  // namespace engine
