#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace {

// The compiler must not change what a script sees: the same calls print the same with it off, on and eager.
TEST(JitModes, PrintTheSame) {
    const std::string suite = engine::ReadFile(harness::SourcePath("tests/engine/script/jit_modes/Main.lua"));
    std::vector<std::string> outputs;
    for (const char* mode : {"off", "on", "eager"}) {
        harness::TemporaryFolder game, data;
        harness::Write(game / "Scripts/Lua/Main.lua", fmt::format("mode = \"{}\" ", mode) + suite);
        const harness::Outcome outcome =
            harness::RunProgram({harness::ProgramPath("mirelake"), game.Path(), "--data", data.Path(), "--mode", "0",
                                 "--headless", "--frames", "20"});
        EXPECT_EQ(outcome.status, 0) << mode << '\n' << outcome.output;
        EXPECT_THAT(outcome.output, testing::HasSubstr("suite done")) << mode;
        EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("error: "))) << mode;
        outputs.push_back(outcome.output);
    }
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
}

}  // namespace
