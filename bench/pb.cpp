// `pb` against `cjson` for the same table: 200 records of six fields, encoded and decoded from a script.

#include <cstdlib>

#include "bench/ratio.h"
#include "engine/base/files.h"
#include "tests/harness/test_host.h"

namespace {

constexpr const char* kSchema = R"(syntax = "proto3";
message Record { int32 id = 1; string name = 2; int64 gold = 3; repeated int32 marks = 4; double speed = 5; bool online = 6; }
message Records { repeated Record records = 1; }
)";

/// The descriptor set of `kSchema`, as Debian's protoc writes it.
std::string DescriptorSet(const harness::TemporaryFolder& folder) {
    engine::WriteFile(folder.Path() + "/records.proto", kSchema);
    const std::string command = "cd '" + folder.Path() + "' && protoc -orecords.pb records.proto";
    if (std::system(command.c_str()) != 0) throw engine::Error("protoc failed");
    return engine::ReadFile(folder.Path() + "/records.pb");
}

}  // namespace

int main() {
    harness::TestHost host;
    host.Start();
    harness::TemporaryFolder folder;
    const std::string set = DescriptorSet(folder);

    // Each function runs its codec 200 times over the one table.
    host.Lua(R"(
        local pb, cjson = require "pb", require "cjson"
        local set = ...
        local records = {}
        for i = 1, 200 do
            records[i] = { id = i, name = "record number " .. i, gold = i * 100003, marks = { i, i + 1, i + 2 },
                           speed = i / 7, online = i % 2 == 0 }
        end
        local value = { records = records }
        local bytes, json = nil, cjson.encode(value)
        local function often(f) return function() for _ = 1, 200 do f() end end end
        Bench = {
            load = function(set) assert(pb.load(set)) bytes = pb.encode("Records", value) end,
            pbEncode = often(function() pb.encode("Records", value) end),
            jsonEncode = often(function() cjson.encode(value) end),
            pbDecode = often(function() pb.decode("Records", bytes) end),
            jsonDecode = often(function() cjson.decode(json) end),
        }
    )");
    host.Lua("return Bench.load").As<engine::Callback<void(std::string)>>()(set);
    const auto function = [&](const char* name) {
        return host.Lua(std::string("return Bench.") + name).As<engine::Callback<void()>>();
    };
    bench::Compare("pb.encode of 200 records, to cjson.encode", function("pbEncode"), function("jsonEncode"), "0.8");
    bench::Compare("pb.decode of 200 records, to cjson.decode", function("pbDecode"), function("jsonDecode"), "0.8");
}
