#include "engine/script/pb/schema.h"

#include <functional>

#include "engine/base/error.h"

namespace engine::pb {
namespace {

struct FirstError final : proto::DescriptorPool::ErrorCollector {
    std::string text;

    void AddError(const std::string& file, const std::string& element, const proto::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty()) text = fmt::format("{}: {}: {}", file, element, message);
    }
};

std::string WithoutPoint(std::string_view type) { return std::string(type.substr(type.starts_with('.'))); }

template <class Scope>
void CollectTypes(const Scope& scope, std::set<std::string, std::less<>>& types) {
    for (int i = 0; i < scope.enum_type_count(); ++i) types.insert(scope.enum_type(i)->full_name());
    const auto add = [&](const proto::Descriptor& message) {
        types.insert(message.full_name());
        CollectTypes(message, types);
    };
    if constexpr (std::is_same_v<Scope, proto::FileDescriptor>) {
        for (int i = 0; i < scope.message_type_count(); ++i) add(*scope.message_type(i));
    } else {
        for (int i = 0; i < scope.nested_type_count(); ++i) add(*scope.nested_type(i));
    }
}

}  // namespace

Schema Schema::With(std::string_view descriptorSet) const {
    proto::FileDescriptorSet loaded;
    if (!loaded.ParseFromArray(descriptorSet.data(), int(descriptorSet.size()))) throw Error("not a descriptor set");
    auto files = files_;
    for (const proto::FileDescriptorProto& file : loaded.file()) files[file.name()] = file;

    // A pool cannot change a type, so all are built anew. An import that is still missing may come with a later load.
    auto pool = std::make_unique<proto::DescriptorPool>();
    pool->AllowUnknownDependencies();
    std::set<std::string> begun;
    const std::function<void(const std::string&)> build = [&](const std::string& name) {
        if (!files.contains(name) || !begun.insert(name).second) return;
        for (const std::string& dependency : files[name].dependency()) build(dependency);
        FirstError error;
        if (!pool->BuildFileCollectingErrors(files[name], &error)) throw Error("{}", error.text);
    };
    for (const auto& [name, file] : files) build(name);

    Schema next;
    next.files_ = std::move(files);
    next.types_ = types_;
    next.pool_ = std::move(pool);
    next.factory_ = std::make_shared<proto::DynamicMessageFactory>();
    for (const auto& file : loaded.file()) CollectTypes(*next.pool_->FindFileByName(file.name()), next.types_);
    std::erase_if(next.types_,
                  [&](const std::string& type) { return !next.FindMessage(type) && !next.FindEnum(type); });
    return next;
}

Schema Schema::Without(std::string_view type) const {
    Schema next = *this;
    next.types_.erase(WithoutPoint(type));
    return next;
}

const proto::Descriptor* Schema::FindMessage(std::string_view type) const {
    return types_.contains(WithoutPoint(type)) ? pool_->FindMessageTypeByName(WithoutPoint(type)) : nullptr;
}

const proto::EnumDescriptor* Schema::FindEnum(std::string_view type) const {
    return types_.contains(WithoutPoint(type)) ? pool_->FindEnumTypeByName(WithoutPoint(type)) : nullptr;
}

std::set<std::string> Schema::Types() const { return {types_.begin(), types_.end()}; }

std::unique_ptr<proto::Message> Schema::NewMessage(std::string_view type) const {
    const proto::Descriptor* message = FindMessage(type);
    if (!message) throw Error("there is no message type {}", type);
    return std::unique_ptr<proto::Message>(factory_->GetPrototype(message)->New());
}

}  // namespace engine::pb
