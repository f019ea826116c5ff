// The host must compute the same bits on every processor it is built for. The recorded results were printed by the
// desktop build; the phones' build, whose tests run under an emulator, must print them too.

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace {

TEST(Reproducible, TheGamePrintsTheRecordedResults) {
    const std::string fixture = harness::SourcePath("tests/app/reproducible/");
    const harness::TemporaryFolder game, data;
    harness::Write(game / "Scripts/Lua/Main.lua", engine::ReadFile(fixture + "Main.lua"));
    harness::Write(game / "Scripts/Lua/MessageConfig.lua",
                   engine::ReadFile(harness::SourcePath("tests/harness/message_config.lua")));
    const harness::Outcome compiled =
        harness::RunProgram({"protoc", "--proto_path=" + fixture, "-o", game / "values.pb", "values.proto"});
    ASSERT_EQ(compiled.status, 0) << compiled.output;

    const harness::Outcome played = harness::RunProgram(
        {"env", "DESCRIPTORS=" + game / "values.pb", harness::ProgramPath("mirelake"), game.Path(), "--data",
         data.Path(), "--mode", "0", "--headless", "--frames", "1000000", "--step", "0.02"});
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(played.output, testing::Not(testing::HasSubstr("error: "))) << played.output;
    std::string results;
    for (const std::string& line : engine::Split(played.output, "\n")) {
        if (line.starts_with("= ")) results += line + '\n';
    }
    EXPECT_EQ(results, engine::ReadFile(fixture + "expected.txt"));
}

}  // namespace
