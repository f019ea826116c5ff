#include <fmt/ranges.h>

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

using Path = std::vector<std::string>;

/// The paths of the whole numbers among stored fields, also those inside records.
void FindWholeNumbers(const Value& saved, Path& path, std::vector<Path>& found) {
    const auto* map = saved.If<Value::Map>();
    if (!map) return;
    for (const auto& [name, member] : *map) {
        path.push_back(name);
        if (member.If<int64_t>()) found.push_back(path);
        FindWholeNumbers(member, path, found);
        path.pop_back();
    }
}

/// The data that sets only the field at `path`.
Value Setting(const Path& path, Value value) {
    for (auto name = path.rbegin(); name != path.rend(); ++name) value = Value::Map{{*name, std::move(value)}};
    return value;
}

struct StoredFields : harness::HostTest {};

// A whole number that a text makes say "is no value of" is an enum, and that message lists its names.
TEST_F(StoredFields, EveryEnumOfEveryComponentIsReadByName) {
    Start();
    SceneObject& holder = SceneObject::Create("holder");
    holder.SetActive(false);
    int enums = 0;
    for (const ComponentClass* componentClass : ComponentClass::All()) {
        if (!componentClass->create) continue;
        Component& component = holder.AddComponent(*componentClass);
        const auto describe = [&](Fields& fields) { component.Describe(fields); };
        Path path;
        std::vector<Path> numbers;
        FindWholeNumbers(Fields::Save(describe), path, numbers);
        for (const Path& field : numbers) {
            const std::string where = fmt::format("{}.{}", componentClass->name, fmt::join(field, "."));
            std::string error;
            try {
                Fields::Load(Setting(field, "\x01"), nullptr, describe);
            } catch (const Error& refusal) {
                error = refusal.what();
            }
            const size_t named = error.find("is no value of");
            if (named == std::string::npos) continue;
            ++enums;
            const size_t list = error.find(" (", named);
            ASSERT_NE(list, std::string::npos) << where << ": " << error;
            for (const std::string& name : Split(error.substr(list + 2, error.size() - list - 3), ", ")) {
                EXPECT_NO_THROW(Fields::Load(Setting(field, name), nullptr, describe)) << where << " = " << name;
            }
        }
        component.DestroyNow();
    }
    EXPECT_GT(enums, 50);
}

}  // namespace
}  // namespace engine
