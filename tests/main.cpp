// `mirelake-tests SCRIPT.lua` runs a test script; with anything else it is a GoogleTest program.

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/base/files.h"
#include "engine/script/vm.h"
#include "tests/harness/test_host.h"

namespace {

bool RunScript(const std::string& script) {
    harness::TestHost host;
    // For a/b.lua the fixture is the folder a/b, if there is one. It is copied before `Start`,
    // which adds an empty Main.lua only where the fixture brought none.
    if (const std::string fixture(engine::WithoutExtension(script)); engine::FolderExists(fixture)) {
        std::filesystem::copy(fixture, host.game.Path(), std::filesystem::copy_options::recursive);
    }
    host.Start();
    // Both run in the same VM, and between them must leave the globals `RunTests` and
    // `FailedTests` used below.
    for (const std::string& file : {harness::SourcePath("tests/harness/testing.lua"), script}) {
        engine::Vm::Get().RunText(engine::ReadFile(file), std::string(engine::FileName(file)));
    }

    const auto run = host.Lua("return Routine.Start(RunTests)").As<engine::Ref<engine::RoutineRun>>();
    while (!run->IsFinished()) {
        host.Step();
        std::this_thread::yield();
    }
    // The count is read while the host still runs. The errors are taken after `Stop`, so those
    // logged while shutting down count too.
    const bool passed = host.Lua("return FailedTests == 0").As<bool>();
    host.Stop();
    return passed && host.TakeErrors().empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).ends_with(".lua")) {
        // This turns true only if `RunScript` returns true, so a script that throws leaves exit
        // status 1.
        bool passed = false;
        engine::Guarded(argv[1], [&] { passed = RunScript(argv[1]); });
        return passed ? 0 : 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
