// `pb` against `cjson` for the same table: 200 records of six fields, encoded and decoded from a script. With
// `--times`, the best times of encoding and decoding five workloads instead, for comparing two builds of `pb` run in
// turn (bench/pb-builds).

#include <cstdlib>
#include <cstring>

#include "bench/ratio.h"
#include "engine/base/files.h"
#include "tests/harness/test_host.h"

namespace {

constexpr const char* kSchema = R"(syntax = "proto3";
message Record { int32 id = 1; string name = 2; int64 gold = 3; repeated int32 marks = 4; double speed = 5; bool online = 6; }
message Records { repeated Record records = 1; }
message Item { int32 id = 1; string name = 2; }
message Items { repeated Item items = 1; }
message Maps { map<string, int32> counts = 1; map<int32, string> names = 2; map<string, Item> items = 3; }
message Wide { int64 a = 1; uint64 b = 2; sint64 c = 3; fixed64 d = 4; sfixed64 e = 5; }
message Wides { repeated Wide wides = 1; }
message Packed { repeated int32 small = 1; repeated double real = 2; repeated sint64 signed = 3; }
)";

/// The descriptor set of `kSchema`, as Debian's protoc writes it.
std::string DescriptorSet(const harness::TemporaryFolder& folder) {
    engine::WriteFile(folder.Path() + "/records.proto", kSchema);
    const std::string command = "cd '" + folder.Path() + "' && protoc -orecords.pb records.proto";
    if (std::system(command.c_str()) != 0) throw engine::Error("protoc failed");
    return engine::ReadFile(folder.Path() + "/records.pb");
}

/// The values of each workload, in `Values`, by the name of its type.
constexpr const char* kWorkloads = R"(
    local values = {}
    local records = {}
    for i = 1, 200 do
        records[i] = { id = i, name = "record number " .. i, gold = i * 100003, marks = { i, i + 1, i + 2 },
                       speed = i / 7, online = i % 2 == 0 }
    end
    values.Records = { records = records }
    local items = {}
    for i = 1, 10000 do items[i] = { id = i, name = "item" .. i } end
    values.Items = { items = items }
    local counts, names, named = {}, {}, {}
    for i = 1, 1000 do
        counts["key" .. i], names[i * 7], named["item" .. i] = i * 3, "name" .. i, { id = i, name = "x" .. i }
    end
    values.Maps = { counts = counts, names = names, items = named }
    local wides = {}
    for i = 1, 2000 do
        local big = i * 4294967311
        wides[i] = { a = big, b = big * 3, c = -big, d = big + 1, e = -big - 1 }
    end
    values.Wides = { wides = wides }
    local small, real, signed = {}, {}, {}
    for i = 1, 30000 do small[i], real[i], signed[i] = i % 300, i / 3, (i % 2 == 0 and 1 or -1) * i * 65537 end
    values.Packed = { small = small, real = real, signed = signed }
    Values = values
)";

/// The best of `rounds` runs of each workload's encoding and decoding, as lines "encode NAME SECONDS". A run repeats
/// the call until a tenth of a second has passed, and gives the time of one call.
void Times(harness::TestHost& host, int rounds) {
    host.Lua(kWorkloads);
    host.Lua(R"(
        local pb = require "pb"
        Run = function(name, decoding, count)
            local value = Values[name]
            if decoding then
                local bytes = pb.encode(name, value)
                for _ = 1, count do pb.decode(name, bytes) end
            else
                for _ = 1, count do pb.encode(name, value) end
            end
        end
    )");
    const auto run = host.Lua("return Run").As<engine::Callback<void(std::string, bool, int)>>();
    for (const char* name : {"Records", "Items", "Maps", "Wides", "Packed"}) {
        for (const bool decoding : {false, true}) {
            double best = 1e300;
            for (int round = 0; round < rounds; ++round) {
                int count = 0;
                double seconds = 0;
                for (int step = 1; seconds < 0.1; step *= 2) {
                    seconds += bench::Seconds([&] { run(name, decoding, step); });
                    count += step;
                }
                best = std::min(best, seconds / count);
            }
            fmt::print("{} {} {:.6g}\n", decoding ? "decode" : "encode", name, best);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    harness::TestHost host;
    host.Start();
    harness::TemporaryFolder folder;
    const std::string set = DescriptorSet(folder);
    host.Lua("return function(set) assert(require('pb').load(set)) end").As<engine::Callback<void(std::string)>>()(set);
    if (argc > 1 && std::strcmp(argv[1], "--times") == 0) {
        Times(host, argc > 2 ? std::atoi(argv[2]) : 3);
        return 0;
    }

    // Each function runs its codec 200 times over the one table.
    host.Lua(R"(
        local pb, cjson = require "pb", require "cjson"
        local records = {}
        for i = 1, 200 do
            records[i] = { id = i, name = "record number " .. i, gold = i * 100003, marks = { i, i + 1, i + 2 },
                           speed = i / 7, online = i % 2 == 0 }
        end
        local value = { records = records }
        local bytes, json = pb.encode("Records", value), cjson.encode(value)
        local function often(f) return function() for _ = 1, 200 do f() end end end
        Bench = {
            pbEncode = often(function() pb.encode("Records", value) end),
            jsonEncode = often(function() cjson.encode(value) end),
            pbDecode = often(function() pb.decode("Records", bytes) end),
            jsonDecode = often(function() cjson.decode(json) end),
        }
    )");
    const auto function = [&](const char* name) {
        return host.Lua(std::string("return Bench.") + name).As<engine::Callback<void()>>();
    };
    bench::Compare("pb.encode of 200 records, to cjson.encode", function("pbEncode"), function("jsonEncode"), "0.8");
    bench::Compare("pb.decode of 200 records, to cjson.decode", function("pbDecode"), function("jsonDecode"), "0.8");
}
