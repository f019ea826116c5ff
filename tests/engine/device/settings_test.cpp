/*
 * Writes settings where storage fails, on a full disk and under /proc, and expects reads to go on
 * working from memory. Once there is room, a second object on the same path must find what was
 * held back.
 */
#include "engine/device/settings.h"

#include "tests/harness/host_test.h"

namespace {

using Settings = harness::HostTest;

TEST_F(Settings, AFullDiskKeepsThemInMemoryUntilThereIsRoom) {
    harness::SmallFileSystem disk;
    if (!disk.Refusal().empty()) GTEST_SKIP() << "no full disk can be made here: " << disk.Refusal();
    const std::string path = disk / "settings.sqlite";
    // This temporary ends with the statement, so "old" has to reach the disk before Fill.
    engine::Settings(path).SetString("old", "kept");
    disk.Fill();
    {
        engine::Settings settings(path);
        EXPECT_EQ(settings.GetString("old"), "kept");
        settings.SetString("new", "later");
        settings.DeleteKey("old");
        settings.Save();
        // The deletion is held in memory too, so "old" gives its default although the file still
        // has it.
        EXPECT_EQ(settings.GetString("new") + settings.GetString("old", "-"), "later-");
        EXPECT_EQ(TakeLog("kept in memory"), 1);

        disk.Free();
        // No Save follows; by the end of the scope the pending changes and this one must be
        // written.
        settings.SetInt("n", 1);
    }
    const engine::Settings again(path);
    EXPECT_EQ(again.GetString("new") + again.GetString("old", "-") + std::to_string(again.GetInt("n")), "later-1");
    EXPECT_EQ(TakeLog("kept in memory"), 0);
}

TEST_F(Settings, APlaceThatRefusesWritesKeepsThemInMemory) {
    engine::Settings settings("/proc/settings.sqlite");
    settings.SetInt("a", 1);
    settings.Save();
    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_EQ(TakeLog("kept in memory"), 1);
}

}  // namespace
