// An update pass against curl fetching and syncing the same files from the same server.

#include "bench/ratio.h"
#include "engine/base/files.h"
#include "tests/harness/http_server.h"
#include "tests/harness/test_host.h"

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
        harness::Write(server.Files() + '/' + name, std::string(8 << 20, char('a' + file)));
        curl.insert(curl.end(), {server.Url('/' + name), "--output", copies / name});
        sync.push_back(copies / name);
        files += fmt::format(R"({}{{"p": "{}", "v": "1"}})", file ? "," : "", name);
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
}
