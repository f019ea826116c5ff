// An update pass against curl fetching and syncing the same files from the same server, and the peak memory of a pass
// over large files.

#include <malloc.h>

#include <fstream>

#include "bench/ratio.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "tests/harness/http_server.h"
#include "tests/harness/test_host.h"

namespace {

/// A line of /proc/self/status, in kibibytes.
int64_t MemoryKib(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stoll(line.substr(name.size()));
    }
    throw engine::Error("/proc/self/status has no {}", name);
}

}  // namespace

int main() {
    constexpr int kFiles = 20;
    harness::HttpServer server;
    harness::TemporaryFolder copies;
    harness::TestHost host;

    std::vector<std::string> curl{"curl", "--silent", "--fail", "--noproxy", "*", "--parallel", "--parallel-max", "5"};
    std::vector<std::string> sync{"sync"};
    std::string files;
    for (int file = 0; file < kFiles; ++file) {
        const std::string name = fmt::format("ab_{}", file);
        const std::string content(8 << 20, char('a' + file));
        harness::Write(server.Files() + '/' + name, content);
        curl.insert(curl.end(), {server.Url('/' + name), "--output", copies / name});
        sync.push_back(copies / name);
        // As the packer lists them, so that the pass checks each file.
        files += fmt::format(R"({}{{"p": "{}", "v": "{}", "s": {}}})", file ? "," : "", name, engine::Md5Hex(content),
                             content.size());
    }

    host.Start();
    host.Lua(fmt::format(
        R"(GameMain.WebUrl = "{}" ResourceManager.Instance:SetVersionData([[{{"listAsset_Self_F": [{}]}}]]))",
        server.Url("/"), files));

    // Both begin by deleting the last round's files.
    const auto pass = [&] {
        host.Lua(fmt::format("for i = 0, {} do Settings.DeleteKey('ab_' .. i) end", kFiles - 1));
        host.Lua("ResourceManager.Instance:StartLoadSelf_F()");
        host.StepUntilLua("ResourceManager.Instance:isDownAB_Slef_F_Over()");
    };
    const auto fetchAndSync = [&] {
        for (size_t i = 1; i < sync.size(); ++i) engine::RemoveFile(sync[i]);
        for (const auto& command : {curl, sync}) {
            if (harness::RunProgram(command).status != 0) throw engine::Error("{} failed", command.front());
        }
    };
    bench::Compare("a pass over 20 files of 8 MiB, to curl and sync", pass, fetchAndSync, "at most 1.5", 7);

    // The resident memory that a pass adds at its peak, over five files of each size.
    for (const int mebibytes : {20, 200}) {
        std::string large;
        const std::string piece(1 << 20, 'x');
        for (int file = 0; file < 5; ++file) {
            const std::string name = fmt::format("large_{}_{}", mebibytes, file);
            std::ofstream out(server.Files() + '/' + name, std::ios::binary);
            engine::Md5 md5;
            for (int i = 0; i < mebibytes; ++i) out << piece, md5.Add(piece);
            large += fmt::format(R"({}{{"p": "{}", "v": "{}", "s": {}}})", file ? "," : "", name, md5.Hex(),
                                 int64_t(mebibytes) << 20);
        }
        host.Lua(fmt::format(R"(ResourceManager.Instance:SetVersionData([[{{"listAsset_Self_F": [{}]}}]]))", large));
        malloc_trim(0);  // What earlier rounds freed would otherwise hide what this one takes.
        const int64_t before = MemoryKib("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";  // Starts the peak again from here.
        host.Lua("ResourceManager.Instance:StartLoadSelf_F()");
        host.StepUntilLua("ResourceManager.Instance:isDownAB_Slef_F_Over()");
        fmt::print("a pass over 5 files of {} MiB adds {:.1f} MiB at its peak\n", mebibytes,
                   double(MemoryKib("VmHWM:") - before) / 1024);
    }
}
