/*
 * Runs the built program as a process of its own, on a temporary game folder and a temporary data
 * folder, and judges it by its exit status and what it prints. Each test writes a small Lua main
 * script, starts the program through `Command` or `Play`, and compares the outcome. The tests that
 * send signals first wait for a line that the script prints.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace {

using testing::HasSubstr;

struct CommandLine : testing::Test {
    // Each call overwrites the main script, so a command has to be run before the next is made.
    // The data path stands at index 3, which the test of the full disk relies on.
    std::vector<std::string> Command(const std::string& main, const std::vector<std::string>& options) {
        harness::Write(game / "Scripts/Lua/Main.lua", main);
        std::vector<std::string> command{
            harness::ProgramPath("mirelake"), game.Path(), "--data", data.Path(), "--mode", "0", "--headless"};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }
    // The default of three frames lets a script that never quits come to an end.
    harness::Outcome Play(const std::string& main, const std::vector<std::string>& options = {"--frames", "3"}) {
        return harness::RunProgram(Command(main, options));
    }

    harness::TemporaryFolder game, data;
};

TEST_F(CommandLine, TheExitStatusSaysHowItEnded) {
    // An error raised in an update is only logged and leaves status 0; a main script that cannot
    // start gives 1, a bad option 2, and `App.Quit` its own number. Three frames of 0.5 end at
    // 1.5, the last time printed before the close. A leading newline in the expected text pins the
    // start of a line.
    const struct {
        const char* main;
        std::vector<std::string> options;
        int status;
        const char* output;
    } cases[] = {{"function Main() print('a', 1) end", {"--frames", "1"}, 0, "\na\t1\n"},
                 {"Looper.Add('update', function() print(Time.time) end)",
                  {"--frames", "3", "--step", "0.5"},
                  0,
                  "\n1\n1.5\ninfo: lua Close"},
                 {"Looper.Add('update', function() error('on') end)", {"--frames", "3"}, 0, "error: Main.lua:1: on"},
                 {"App.Quit(7)", {}, 7, "lua Close"},
                 {"LuaManager.Instance:Close() print('still running')", {"--frames", "3"}, 0, "still running"},
                 {"function Main(", {}, 1, "Main.lua:1:"},
                 {"function Main()\nerror('no') end", {}, 1, "Main.lua:2: no\nstack traceback:"},
                 {"", {"--mode", "3"}, 1, "error: ab_Lua_Base == null"},
                 {"", {"--mode", "4"}, 2, "--mode"},
                 {"", {"--step", "nan"}, 2, "--step"},
                 {"", {"--frames", "0"}, 2, "--frames: must be at least 1"},
                 {"", {"--unknown"}, 2, "--unknown"}};
    for (const auto& each : cases) {
        const harness::Outcome outcome = Play(each.main, each.options);
        EXPECT_EQ(outcome.status, each.status) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(each.output));
    }
}

TEST_F(CommandLine, StandardOutputIsTheGames) {
    const char* main = "print('a', nil) io.write('b\\n') print('')";
    for (const char* level : {"info", "none"}) {
        harness::Process host(Command(main, {"--frames", "2", "--log-level", level}));
        // Compared whole, so a log line on standard output would fail it at either level. The last
        // newline comes from `print('')`.
        EXPECT_EQ(host.ReadAll(), "a\tnil\nb\n\n") << level;
        EXPECT_EQ(host.Wait(), 0);
    }
    const struct {
        const char* level;
        bool info, error;
    } cases[] = {{"info", true, true}, {"warning", false, true}, {"error", false, true}, {"none", false, false}};
    // The level is a threshold: "warning" hides the info line but keeps the error, and "none"
    // hides both.
    for (const auto& each : cases) {
        const harness::Outcome outcome = Play("error('raised')", {"--frames", "2", "--log-level", each.level});
        EXPECT_EQ(outcome.output.find("info: LuaManager Awake") != std::string::npos, each.info) << each.level;
        EXPECT_EQ(
            outcome.output.find("error: the scripts could not be started: Main.lua:1: raised") != std::string::npos,
            each.error)
            << each.level;
    }
}

TEST_F(CommandLine, ASignalEndsItCleanly) {
    for (int signal : {SIGINT, SIGTERM}) {
        harness::Process host(Command("print('ready')", {}), true);
        // Passes over log lines until the script has run, so that the signal meets a game that has
        // started. Without a frame count, the signal is what ends it.
        while (host.ReadLine() != "ready") {
        }
        host.Signal(signal);
        // Read to the end before waiting, since a process blocked on a full pipe would not exit.
        EXPECT_THAT(host.ReadAll(), HasSubstr("lua Close"));
        EXPECT_EQ(host.Wait(), 0);
    }
}

TEST_F(CommandLine, SettingsSurviveAKillAndAreTheOwnersOnly) {
    harness::Process host(Command(R"(Settings.SetInt('i', -5) Settings.SetFloat('f', 2) Settings.SetString('s', 'a\0b')
        Settings.SetString('gone', '') Settings.DeleteKey('gone') print('set'))",
                                  {}));
    while (host.ReadLine() != "set") {
    }
    // This signal cannot be caught, so nothing can be saved on the way out: the settings must be
    // stored by the time "set" is printed.
    host.Signal(SIGKILL);
    host.Wait();

    namespace fs = std::filesystem;
    for (const auto& file : fs::directory_iterator(data.Path())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    // The length 3 shows that the zero byte in the text was kept. `GetInt` on the float setting
    // gives the fallback, 9.
    const char* read = R"(print(Settings.GetInt('i'), Settings.GetFloat('f'), #Settings.GetString('s'),
        Settings.GetInt('f', 9), Settings.HasKey('gone')))";
    EXPECT_THAT(Play(read).output, HasSubstr("-5\t2\t3\t9\tfalse"));

    // These bytes are no SQLite database. The next run has to name the damaged file and go on with
    // empty settings, so the values fall back to 0, an empty text and 9.
    harness::Write(data / "settings.sqlite", std::string(4096, 'x'));
    EXPECT_THAT(Play(read).output,
                testing::AllOf(HasSubstr("settings.sqlite.damaged"), HasSubstr("0\t0\t0\t9\tfalse")));
}

TEST_F(CommandLine, AFullDiskDoesNotStopTheGame) {
    harness::SmallFileSystem disk;
    if (!disk.Refusal().empty()) GTEST_SKIP() << "no full disk can be made here: " << disk.Refusal();
    disk.Fill();
    std::vector<std::string> command =
        Command("Settings.SetInt('a', 1) print('played', Settings.GetInt('a'))", {"--frames", "3"});
    // Replaces the data path with the full disk.
    command[3] = disk.Path();
    const harness::Outcome outcome = harness::RunProgram(command);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("played\t1"));
    // The first and last positions agree when the notice appears no more than once.
    EXPECT_EQ(outcome.output.find("kept in memory"), outcome.output.rfind("kept in memory")) << outcome.output;
}

TEST_F(CommandLine, FolderRootsFollowThePlatform) {
    const std::string here = std::filesystem::current_path(), g = game.Path(), d = data.Path();
    // Each run prints the content path, the relative path and the data path on one line, and some
    // cases check just a part of it. "MAPS" comes back as "maps". The flags accept booleans only,
    // so 1 is refused, and 800 is the height when only a width is given.
    const std::pair<const char*, std::string> cases[] = {
        {"{}", g + "/StreamingAssets/ file://" + g + "/StreamingAssets/ out/maps/"},
        {R"({"platform": 8})", g + "/Raw/ file:///" + d + "/gamehost/ " + d + "/maps/"},
        {R"({"platform": 11, "dataPath": "a.apk"})",
         "jar:file://" + g + "/a.apk!/assets/ file:///" + d + "/gamehost/ "},
        {R"({"console": true})", "file:///" + d + "/gamehost/ out/maps/"},
        {R"({"editor": true, "mobile": true})", "file://" + here + "/Assets/StreamingAssets/ " + d + "/maps/"},
        {R"({"editor": 1})", "error: game.json: editor: a boolean expected"},
        {R"({"screen": {"width": 0}})", "error: game.json: screen: the screen cannot be 0 x 800"}};
    // The one script folder that does not move with the data path.
    harness::Write(data / "Android/Lua/Main.lua",
                   "print(Util.AppContentPath() .. ' ' .. Util.GetRelativePath() .. ' ' .. Util.GetDataPath('MAPS'))");
    for (const auto& [settings, expected] : cases) {
        harness::Write(game / "game.json", settings);
        // The main script written here is empty, so the line comes from the one in the data
        // folder.
        EXPECT_THAT(Play("").output, HasSubstr(expected));
    }
}

}  // namespace
