/*
 * Loads small bundles through the ResourceManager and checks names, folders, reference counts,
 * dependencies and how often callbacks run. SetUp writes the bundles before the host starts. The
 * tests then ask for them by name, step frames until the asynchronous reads are done, and compare
 * Counts, the deliveries that Note gathers in heard, and the lines in the log.
 */
#include <algorithm>
#include <filesystem>

#include "engine/assets/zip_archive.h"
#include "src/core/game_settings.h"
#include "src/resources/resource_manager.h"
#include "tests/harness/host_test.h"

namespace GameHost {
namespace {

using engine::AssetBundle;
using engine::TextAsset;

struct BundleStoreTest : harness::HostTest {
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "font_main"}) Package(name);
        Start();
        GameSettings::DebugMode = E_DebugMode::Server_AB;
        store = ResourceManager::GetInstance();
    }

    // The bundle "a" is the file ab_a with the single asset Assets/NewRes/a.txt, whose text is
    // "a".
    void Package(const std::string& name) {
        harness::WriteBundle(game / ("StreamingAssets/ab_" + name), {{"Assets/NewRes/" + name + ".txt", name}});
    }
    // The manifest maps a bundle to those it needs. Init_AB_Resource has to follow the writing,
    // and both have to come before the loads that should respect it.
    void Depend(const std::string& manifest) {
        harness::WriteBundle(game / "StreamingAssets/streamingassets", {{"AssetBundleManifest", manifest}});
        store->Init_AB_Resource();
    }
    /// The counts of a, b and c; "-" for one that is not loaded.
    std::string Counts() const {
        std::string counts;
        for (const char* name : {"ab_a", "ab_b", "ab_c"}) {
            const AB_Asset_Data* record = store->FindRecord(name);
            // A record alone does not mean that its bundle is loaded, so ab is checked too. "21-"
            // reads as two holds on a, one on b and c not loaded.
            counts += record && record->ab ? std::to_string(record->count) : "-";
        }
        return counts;
    }
    BundleStore::Delivery Note() {
        return [this](AssetBundle* bundle, const std::string& folder) {
            heard.push_back((bundle ? bundle->Name() : "null") + ' ' + folder);
        };
    }

    ResourceManager* store = nullptr;
    std::vector<std::string> heard;
};

TEST(BundleNames, OneRuleForPathsAndNames) {
    // Slashes become underscores, letters become small, and the prefix is added only where it is
    // missing. The manifest's own bundle, below, goes without it.
    for (const char* path : {"UI/Icon", "ui_icon", "AB_ui_icon"}) EXPECT_EQ(BundleNames::BundleOf(path), "ab_ui_icon");
    EXPECT_EQ(BundleNames::BundleOf("StreamingAssets"), "streamingassets");
}

TEST_F(BundleStoreTest, ModeAndGroupChooseFileAndFolder) {
    store->m_VersionData->version_type = "v2/";
    const struct {
        E_DebugMode mode;
        BundleCatalog::Group* group;
        std::string root, folder;
    } cases[] = {{E_DebugMode::Server_AB, &store->m_dicResABPath, data / "gamehost", "Assets/NewRes/"},
                 {E_DebugMode::Local_Resouece, &store->m_dicSelfFABPath, data / "gamehost",
                  "Assets/Editor/AssetsBundle/Self_F/"},
                 {E_DebugMode::Local_AB, &store->m_dicSelfBABPath, game / "Editor/AssetsBundle/NetAndroid",
                  "Assets/Editor/AssetsBundle/Self_B/"},
                 {E_DebugMode::StreamingAssets_AB, &store->m_dicNetABPath, game / "StreamingAssets",
                  "Assets/Editor/AssetsBundle/Self_Net/"},
                 {E_DebugMode::Local_AB, nullptr, game / "StreamingAssets", "Assets/NewRes/"}};
    int number = 0;
    for (const auto& [mode, group, root, folder] : cases) {
        // A new name for each case keeps the record of an earlier one out of it.
        const std::string name = fmt::format("UI/N{}", ++number), bundle = fmt::format("ab_ui_n{}", number);
        GameSettings::DebugMode = mode;
        if (group) (*group)[bundle] = "ab_1";
        store->Load_AB(name, false, Note());
        // For a bundle listed in a group, the failed load is reported with null and that group's
        // folder; without a group nothing is heard. The exchange also empties heard for the next
        // case.
        EXPECT_EQ(std::exchange(heard, {}), group ? std::vector{"null " + folder} : std::vector<std::string>());

        // Now the file exists, below the version folder, and the same name must load although it
        // has just failed.
        harness::WriteBundle(root + "/v2/" + bundle, {{folder + name + ".txt", "found"}});
        EXPECT_TRUE(store->LoadRes<TextAsset>(name, ".txt", false)) << name;
    }
}

using AndroidPackage = harness::HostTest;

TEST_F(AndroidPackage, ListedBundlesAreReadFromInsideItInMode2) {
    // A bundle is itself a zip, so the package holds a zip within a zip.
    const std::string bundle = engine::ZipArchive::Pack({{"Assets/NewRes/a.txt", "a"}});
    harness::WriteBundle(game / "game.apk", {{"assets/ab_a", bundle}, {"assets/ab_b", bundle}});
    harness::Write(game / "game.json", R"({"platform": 11, "dataPath": "game.apk"})");
    harness::Write(data / "Android/Lua/Main.lua", "");
    Start();
    Lua(R"(GameMain.DebugMode = E_DebugMode.StreamingAssets_AB
           store, loaded = ResourceManager.Instance, {}
           store:SetVersionData('{"listAsset": [{"p": "ab_a"}, {"p": "ab_b"}, {"p": "ab_gone"}]}')
           for _, name in ipairs({ "b", "gone" }) do
               store:Load_AB(name, true, function(bundle) loaded[name] = bundle ~= nil end)
           end)");
    EXPECT_EQ(Lua("return store:LoadText('a')").As<std::string>(), "a");
    StepUntilLua("loaded.b ~= nil and loaded.gone ~= nil");
    EXPECT_TRUE(Lua("return loaded.b and not loaded.gone").As<bool>());
}

TEST_F(BundleStoreTest, RequestsJoinAPendingReadAndLaterOnesAreServedAtOnce) {
    store->Load_AB("a", true, Note());
    // Names the same bundle, so it joins the read already asked for: one start is logged, yet the
    // count becomes 2.
    store->Load_AB("A", true, Note());
    EXPECT_TRUE(heard.empty());
    StepUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(TakeLog("Update() 222222"), 1);
    EXPECT_EQ(Counts(), "2--");
    EXPECT_EQ(store->LoadRes<TextAsset>("a", ".txt", true)->bytes, "a");
}

TEST_F(BundleStoreTest, ASynchronousRequestServesThoseWaitingOnce) {
    store->Load_AB("a", true, Note());
    // The read for the line above is still pending. This request does not wait for it, and both
    // count, hence the 2 in "21-".
    const engine::Ref<TextAsset> text = store->LoadRes<TextAsset>("a", ".txt", false);
    EXPECT_EQ(TakeLog("同一资源有异步加载 也有同步加载 ab_a"), 1);
    store->Load_AB("b", true, Note());
    StepUntil([&] { return Counts() == "21-"; });
    // Gives the overtaken read frames in which it could deliver a second time; heard must stay at
    // one entry each for a and b.
    Step(5);
    EXPECT_EQ(heard.size(), 2u);
    // Two holds need two releases. The second unloads the bundle, and the reference to its asset
    // becomes empty.
    store->UnloadRes_Single("a");
    store->UnloadRes_Single("a");
    EXPECT_FALSE(text) << "the bundle that the asset came from is the one that is released";
}

TEST_F(BundleStoreTest, ReadsStartOneAFrameUpToTheCap) {
    store->SetLoadABCountMax(2);
    for (const char* name : {"a", "b", "c"}) store->Load_AB(name, true, Note());
    // No time passes, so no read is seen to finish.
    for (int started : {1, 1, 0, 0}) {
        Step(1, 0);
        EXPECT_EQ(TakeLog("Update() 222222"), started);
    }
    // Zero lifts the cap: c starts although the first two reads still count as running, and the
    // log shows it with a line of its own.
    store->SetLoadABCountMax(0);
    Step(1, 0);
    EXPECT_EQ(TakeLog("Update() 444444"), 1);
    StepUntil([&] { return Counts() == "111"; });
}

TEST_F(BundleStoreTest, DependenciesComeFirstAndGoWithTheLastRelease) {
    // a needs b and c, and b needs c as well, but one load of a holds c only once. Together with
    // the direct load of c this gives "112" when a is delivered. Releasing a takes one hold from
    // each: a and b go and c stays at 1.
    Depend(R"({"ab_a": ["ab_b", "ab_c"], "ab_b": ["ab_c"]})");
    store->Load_AB("c", false, Note());
    store->Load_AB("a", true, [&](AssetBundle*, const std::string&) { heard.push_back(Counts()); });
    StepUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard[1], "112");
    store->UnloadRes_Single("a");
    EXPECT_EQ(Counts(), "--1");
}

TEST_F(BundleStoreTest, CirclesEndAndAMissingDependencyIsReported) {
    // The circle runs from a over b and c back to a, and c also names itself. Each is still
    // counted once, and a is delivered although ab_lost cannot be found.
    Depend(R"({"ab_a": ["ab_b", "ab_lost"], "ab_b": ["ab_c"], "ab_c": ["ab_a", "ab_c"]})");
    store->Load_AB("a", false, Note());
    EXPECT_EQ(heard, std::vector<std::string>{"ab_a Assets/NewRes/"});
    EXPECT_EQ(TakeLog("加载依赖失败 ab_a   ab_lost"), 1);
    EXPECT_EQ(Counts(), "111");
    store->UnloadRes_Single("a");
    EXPECT_EQ(Counts(), "---");
}

TEST_F(BundleStoreTest, UnloadResReleasesOneDeliveryOfAllThatAreNotKept) {
    // Matches by the beginning of the name, so ab_font_main is kept.
    store->AddAB_Always("ab_font");
    for (const char* name : {"a", "a", "b", "font/main"}) store->Load_AB(name, false, Note());
    // Takes one from each count: a goes from 2 to 1, and b from 1 to 0, which unloads it.
    store->UnloadRes();
    EXPECT_EQ(Counts(), "1--");
    EXPECT_EQ(store->FindRecord("ab_font_main")->count, 1);
}

TEST_F(BundleStoreTest, AFailedReadCanBeTriedAgainEvenFromItsCallback) {
    harness::Write(data / "gamehost/ab_late", "no zip");
    // The callback asks again before it returns. Were such a request served in the same frame, all
    // 1000 tries would run in one go, which the check below for fewer than 1000 rules out.
    Lua(R"(Tries = 0
        local function try()
            ResourceManager.Instance:Load_LocalAB("ab_late", 0, 0, true, function(bundle)
                Tries, Late = Tries + 1, bundle
                if not bundle and Tries < 1000 then try() end
            end)
        end
        try())");
    StepUntilLua("Tries > 0");
    EXPECT_LT(Lua("return Tries").As<int>(), 1000) << "the frame must end";
    StepUntilLua("Tries == 1000");
    Step();
    // A thousand failures of the same file are logged once.
    EXPECT_EQ(TakeLog("ab_late does not open as a bundle"), 1);

    harness::WriteBundle(data / "gamehost/ab_late", {{"x.txt", "here"}});
    // The failure is not remembered: the repaired file loads, and under a name in capitals.
    Lua("ResourceManager.Instance:Load_LocalAB('AB_LATE', 0, 0, true, function(bundle) Late = bundle end)");
    StepUntilLua("Late and Late:LoadAsset('x.txt').text == 'here'");
}

TEST_F(BundleStoreTest, AnAsynchronousReadReportsTheFractionRead) {
    // Sparse, so that it costs no disk, and large, so that reading it takes frames.
    harness::Write(data / "gamehost/ab_big", "");
    // The file grows to 1 GiB of zeros, which is no zip. The read therefore ends in a failure, and
    // the callback that sets Done has to run all the same.
    std::filesystem::resize_file(data / "gamehost/ab_big", uintmax_t(1) << 30);
    Lua(R"(Fractions, Done = {}, false
        ResourceManager.Instance:Load_LocalAB("ab_big", 0, 0, true, function() Done = true end,
            function(fraction) Fractions[#Fractions + 1] = fraction end))");
    StepUntilLua("Done");
    const auto fractions = Lua("return Fractions").As<std::vector<double>>();
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    // A value strictly between 0 and 1 shows that reports come during the read and not only at its
    // ends.
    EXPECT_TRUE(std::any_of(fractions.begin(), fractions.end(), [](double f) { return f > 0 && f < 1; }));
    EXPECT_EQ(TakeLog("ab_big does not open as a bundle"), 1);
}

}  // namespace
}  // namespace GameHost
