#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/test_host.h"

namespace fuzz {

/// Something that reads outside bytes. Its seeds, and the inputs that once broke it, are in tests/fuzz/inputs/NAME.
struct Target {
    const char* name;
    void (*read)(std::string_view input);
    bool needsHost = false;

    /// Refusing the input with an `Error` is sound; any other exception gets out.
    void Run(std::string_view input) const;
};

const std::vector<Target>& Targets();

/// The paths of a target's kept inputs, in order.
std::vector<std::string> KeptInputs(const std::string& target);

/// Several files in one input: each is a line "== NAME" and then its content.
std::map<std::string, std::string> FilesOf(std::string_view input);

/// Starts `host` on a small screen, with the files of the seed bundles as its built-in resources and Dot.png.
void StartFurnished(harness::TestHost& host);

}  // namespace fuzz
