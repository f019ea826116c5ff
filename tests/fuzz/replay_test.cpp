/*
 * Runs each fuzz target over the inputs kept for it, as an ordinary test with a new host for each
 * target.
 */
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

void PrintTo(const Target& target, std::ostream* stream) { *stream << target.name; }

namespace {

using Fuzzed = testing::TestWithParam<Target>;

TEST_P(Fuzzed, KeptInputsDoNoHarm) {
    harness::TestHost host;
    if (GetParam().needsHost) StartFurnished(host);
    for (const std::string& path : KeptInputs(GetParam().name)) {
        engine::LogInfo("{}", path);
        const std::string input = engine::ReadFile(path);
        // A seed that is refused leaves the fuzzer nothing to start from.
        if (engine::FileName(path).starts_with("seed_")) {
            // Called directly because `Run` would swallow a refusal; here it must fail the test.
            GetParam().read(input);
            EXPECT_EQ(host.TakeErrors(), std::vector<std::string>()) << path;
        }
        GetParam().Run(input);
        // Errors of this input must not count against the next seed.
        host.TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzzed, testing::ValuesIn(Targets()));

}  // namespace
}  // namespace fuzz
