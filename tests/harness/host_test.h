#pragma once

#include <gtest/gtest.h>

#include "tests/harness/test_host.h"

namespace harness {

/// The fixture of tests that need a running host. An error in the log that the test has not taken fails it.
class HostTest : public testing::Test, public TestHost {
protected:
    void TearDown() override {
        Stop();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
    }
};

}  // namespace harness
