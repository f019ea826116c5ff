// The packer, a web server and the real host together, driven by the sample's updater.

#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/base/files.h"
#include "tests/harness/http_server.h"

namespace {

using engine::ReadFile;
using harness::ProgramPath;
using testing::HasSubstr;

constexpr const char* kBuildFolder = "/tesvok_res/run_android_100010/";

// A test starts with the release "shipped" packed as the game in out/game. It then changes
// `source`, publishes with `Pack` and runs the game with `Play`. The data folder lasts from one
// play to the next within a test, so what one run has saved is there for the next.
struct Update : testing::Test {
    void SetUp() override {
        Add("GameHost/lua/Updater.lua", ReadFile(harness::SourcePath("sample/Assets/GameHost/lua/Updater.lua")));
        AddMain("");
        AddRelease("shipped");
        Pack(out / "game");
    }

    void Add(const std::string& name, const std::string& content) {
        harness::Write(source / "Assets/" + name, content);
    }

    // The script updates, prints the names of the game script and the note on one line, and quits.
    // `more` is put in front of it. The last loop holds up quitting only where the file named by
    // AWAITS_BASE is found, until the setting `ab_lua_base` is there.
    void AddMain(const std::string& more) {
        Add("GameHost/lua/Main.lua", more + R"(
            Routine.Start(function()
                local Updater, R = require "Updater", ResourceManager.Instance
                Updater.patience = tonumber(os.getenv("PATIENCE"))
                Updater.Run(function() end)
                while not R:isDownAB_Slef_B_Over() do Routine.WaitFrames(1) end
                R:Load_AB("Note", false, function(bundle, folder)
                    print(require "Game" .. " script, " .. bundle:LoadAsset(folder .. "Note.txt").text .. " note")
                end)
                while ResourceManager.Instance:HasFile(os.getenv("AWAITS_BASE")) and not Settings.HasKey("ab_lua_base") do
                    Routine.WaitFrames(1)
                end
                App.Quit(0)
            end))");
    }

    // Script and note carry the same name, so a match for "new script, new note" also shows that
    // the two are not from different releases.
    void AddRelease(const std::string& name) {
        Add("Scripts/Lua/Game.lua", "return '" + name + "'");
        Add("NewRes/Note.txt", name);
    }

    /// Only the first pack writes the game that is played.
    void Pack(const std::string& game = "") {
        const auto packed = harness::RunProgram(
            {ProgramPath("mirelake-pack"), source.Path(), game.empty() ? out / "newer" : game, "--server", served});
        ASSERT_EQ(packed.status, 0) << packed.output;
    }

    std::vector<std::string> Command(const std::string& root, int patience = 30) const {
        // `env` sets these variables for the child alone, so the test's own environment stays as
        // it was.
        return {"env",
                "MIRELAKE_SERVER_ROOT=" + root,
                fmt::format("PATIENCE={}", patience),
                "AWAITS_BASE=" + source / "version.json",
                ProgramPath("mirelake"),
                out / "game",
                "--data",
                out / "data",
                "--headless",
                "--step",
                "0.02"};
    }
    std::string Play(int patience = 30) const { return harness::RunProgram(Command(server.Url(), patience)).output; }

    std::vector<std::string> FetchedBy(const std::function<void()>& action) const {
        // Only requests after this count are looked at, so earlier fetches do not show. A path
        // such as /tesvok_res/run_android_100010/ab_note is returned as "ab_note".
        const size_t before = server.Requests().size();
        action();
        const auto requests = server.Requests();
        std::vector<std::string> names;
        for (size_t i = before; i < requests.size(); ++i) {
            if (!requests[i].path.ends_with(".json")) names.emplace_back(engine::FileName(requests[i].path));
        }
        return names;
    }

    harness::TemporaryFolder source, out;
    harness::HttpServer server;
    // Members are initialized in the order of declaration, so this must come after `server`. It
    // ends in a slash, so file names are appended directly.
    const std::string served = server.Files() + kBuildFolder;
};

TEST_F(Update, OnlyWhatChangedIsFetchedAndThenItRuns) {
    Add("NewRes/Same.txt", "same");
    Pack();
    EXPECT_THAT(Play(), HasSubstr("shipped script, shipped note"));
    AddRelease("new");
    Pack();
    // Same.txt did not change between the two packs, so only the bundles of the script and the
    // note may be fetched.
    EXPECT_THAT(FetchedBy([&] { EXPECT_THAT(Play(), HasSubstr("new script, new note")); }),
                testing::UnorderedElementsAre("ab_lua", "ab_note"));
    EXPECT_THAT(FetchedBy([&] { Play(); }), testing::IsEmpty());
}

TEST_F(Update, ABadServerLeavesAGameThatStarts) {
    AddRelease("second");
    Pack();
    Play();
    // The first request gets a 503, the second "x", and those after it "<html>", so the later
    // answers arrive well but are not JSON.
    server.Script(std::string(kBuildFolder) + "version.json", {{.status = 503}, {.body = "x"}, {.body = "<html>"}});
    for (int start = 0; start < 2; ++start) EXPECT_THAT(Play(), HasSubstr("second script, second note"));

    AddRelease("third");
    Pack();
    server.Script(std::string(kBuildFolder) + "version.json", {});
    // With no script and no file the server answers 404 for the note, while the rest of the third
    // release is there. The play must then show the shipped release whole, not a new script with
    // an old note.
    engine::RemoveFile(served + "ab_note");
    EXPECT_THAT(Play(1), HasSubstr("shipped script, shipped note"));
    // Packing the same release again puts the missing bundle back.
    Pack();
    EXPECT_THAT(Play(), HasSubstr("third script, third note"));

    // Plain http is accepted for the loopback address in the other plays, but not for a remote
    // name. Names under .invalid never resolve, so no outside server can be reached.
    const auto refused = harness::RunProgram(Command("http://far.invalid"));
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, HasSubstr("serverRoot must be https"));
}

TEST_F(Update, ANewBaseBundleAndVersionFolderArrive) {
    AddMain("print('new base')");
    AddRelease("new");
    // This file is also the one AWAITS_BASE names, so its presence makes Main.lua wait for the new
    // base before it quits.
    harness::Write(source / "version.json", R"({"lua_base": 100011, "version_type": "v2/"})");
    Pack();
    // The new Main.lua arrives while the old one is running, so its print can show only in the
    // next play.
    EXPECT_THAT(Play(), testing::AllOf(HasSubstr("new script, new note"), testing::Not(HasSubstr("new base"))));
    EXPECT_THAT(Play(), HasSubstr("new base"));
}

// Kills the host at varying moments while it saves, and checks that a file in its data folder is
// either absent or the whole of some published version. The fixed seed repeats the same random
// numbers in each run, though the timing still differs.
TEST_F(Update, SurvivesBeingKilledAgainAndAgain) {
    std::mt19937 random(1);
    const std::string root = out / "data/gamehost/";
    std::map<std::string, std::set<std::string>> published;
    for (int release = 0; release < 3; ++release) {
        // The files are 1 MiB of a single letter, "a" in the first release, then "b" and "c". All
        // twelve thus change with each release, and one that was cut short or mixed would match
        // none.
        for (int file = 0; file < 12; ++file) {
            // An extension that the packer does not compress.
            Add(fmt::format("Editor/AssetsBundle/Self_{}/{}.png", file % 2 ? 'F' : 'B', file),
                std::string(1 << 20, char('a' + release)));
        }
        Pack();
        const engine::FolderStore onServer(served);
        // Contents pile up by name, since after a kill a file may still be from an earlier
        // release.
        for (const std::string& name : onServer.Names()) published[name].insert(ReadFile(served + name));

        for (int kill = 0; kill < 6; ++kill) {
            harness::Process host(Command(server.Url()));
            // Shortly after a save has started, however fast the machine is.
            for (int saves = 1 + int(random() % 3); saves > 0;) {
                const std::string line = host.ReadLine();
                if (line == "Update() 77777") --saves;
                // This is the last line Main.lua prints. A run with fewer saves than hoped for
                // must stop here, as `ReadLine` throws once the output has ended.
                if (line.ends_with(" note")) break;
            }
            // A pause of 0 to 3999 microseconds spreads the kills over the course of a save.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
            host.Signal();
            host.Wait();
            for (const auto& [name, contents] : published) {
                EXPECT_TRUE(!engine::FileExists(root + name) || contents.contains(ReadFile(root + name))) << name;
            }
        }
    }

    // The planted file has no counterpart on the server, so the comparison below holds only if the
    // play has removed it.
    harness::Write(root + ".1-1.mirelake-partial", "left over");
    Play();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(served + entry.path().filename().string())) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 15);  // With the scripts, the note and the dependency manifest.
}

TEST(Sample, StopsItsServersWithTheHost) {
    const harness::TemporaryFolder out;
    harness::Process host({harness::SourcePath("sample/play"),
                           std::string(engine::ParentFolder(ProgramPath("mirelake"))), out.Path(), "--headless"},
                          true);
    std::string output;
    while (output.find("Update: ready") == std::string::npos) output += host.ReadLine() + '\n';
    // The sample has to handle this signal and exit with 0; if it simply died of it, `Wait` would
    // give 128 + 15 = 143.
    host.Signal(SIGTERM);
    output += host.ReadAll();  // The servers share this pipe, so it ends only when they have.
    EXPECT_EQ(host.Wait(), 0);
    EXPECT_THAT(output, testing::Not(HasSubstr("error: ")));
}

}  // namespace
