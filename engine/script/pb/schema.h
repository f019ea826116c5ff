#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine::pb {

namespace proto = google::protobuf;

/// The message and enum types that one VM's scripts have loaded. A type's name may begin with a point.
class Schema {
public:
    /// This one and the files of a descriptor set, which replace those of the same names. Throws `Error`.
    Schema With(std::string_view descriptorSet) const;
    Schema Without(std::string_view type) const;

    const proto::Descriptor* FindMessage(std::string_view type) const;
    const proto::EnumDescriptor* FindEnum(std::string_view type) const;
    /// Full names, in order.
    std::set<std::string> Types() const;

    /// Throws `Error` for an unknown type. The message must not outlive the schema.
    std::unique_ptr<proto::Message> NewMessage(std::string_view type) const;

private:
    std::map<std::string, proto::FileDescriptorProto> files_;
    std::set<std::string, std::less<>> types_;
    std::shared_ptr<proto::DescriptorPool> pool_;
    std::shared_ptr<proto::DynamicMessageFactory> factory_;
};

}  // namespace engine::pb
