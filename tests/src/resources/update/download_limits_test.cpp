#include <filesystem>

#include "tests/harness/host_test.h"
#include "tests/harness/http_server.h"

namespace {

/// Downloads under the limits that game.json sets, small enough for a test.
class DownloadLimits : public harness::HostTest {
protected:
    void SetUp() override {
        harness::Write(game / "game.json", R"({"largestDownload": 1000, "lowSpeedBytes": 1024, "lowSpeedSeconds": 1})");
        Start();
        Lua("url, root = '" + server.Url("/") + R"(', Util.DataPath
             function add(name)
                 local job = DownData()
                 job.fileName, job.urlFile, job.saveFile, job.assetData_P = name, url .. name, root .. name, name
                 job.callBack = function(p) saved = p end
                 job:AddEvent()
             end)");
    }

    harness::HttpServer server;
};

TEST_F(DownloadLimits, ABodyThatNeverEndsIsCutAtTheLargestSize) {
    server.Script("/endless", {{.body = std::string(5000, 'x'), .fault = "unsized"}});
    Lua("add('endless')");
    StepUntil([&] { return TakeLog("下载失败 endless: the answer is longer than 1000 bytes") == 1; });
    Step(3);
    EXPECT_TRUE(Lua("return saved == nil and not ResourceManager.Instance:HasFile(root .. 'endless')").As<bool>());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Lua("return root").As<std::string>())) {
        EXPECT_FALSE(entry.path().native().ends_with("-partial")) << entry.path() << " was left behind";
    }

    server.Script("/endless", {{.body = std::string(1000, 'x'), .fault = "unsized"}});
    Lua("add('endless')");
    StepUntilLua("saved == 'endless'");
}

TEST_F(DownloadLimits, ANetworkLoadHoldsNoMoreThanTheLargestSize) {
    Lua("GameMain.WebUrl = url");
    for (const char* fault : {"unsized", ""}) {
        server.Script("/endless", {{.body = std::string(5000, 'x'), .fault = fault}});
        Lua("ResourceManager.Instance:LoadRes_NetWork('endless', root .. 'endless', function() saved = 'endless' end)");
        StepUntil([&] { return TakeLog("网络加载文件失败  endless: the answer is too large") == 1; });
    }
    Step(3);
    EXPECT_TRUE(Lua("return saved == nil and not ResourceManager.Instance:HasFile(root .. 'endless')").As<bool>());
}

TEST_F(DownloadLimits, ATransferSlowerThanTheLowSpeedIsTriedAgain) {
    server.Script("/drip", {{.body = std::string(100, 'x'), .fault = "drip"}, {.body = "quick"}});
    Lua("add('drip')");
    StepUntilLua("saved == 'drip'");
    EXPECT_EQ(TakeLog("网络出错,重新下载:" + server.Url("/drip")), 1);
    EXPECT_EQ(Lua("return Testing.ReadFile(root .. 'drip')").As<std::string>(), "quick");
}

}  // namespace
