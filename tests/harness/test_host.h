#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/host.h"
#include "tests/harness/paths.h"

namespace harness {

void WriteBundle(const std::string& path, const std::map<std::string, std::string>& entries);

/// A headless host in folders of its own, whose frames the test steps. One to a process.
class TestHost {
public:
    /// One fixed step falls due in each frame.
    static constexpr double kFrameSeconds = 0.02;

    TestHost();

    /// The one that exists.
    static TestHost& Get();

    TemporaryFolder game;  ///< Fill it before `Start`.
    TemporaryFolder data;

    /// Runs the first frame, at the end of which the scripts start. In mode 0 an empty Main.lua is supplied if need be.
    void Start(int mode = 0);
    /// Shuts the host down; the folders and the log stay.
    void Stop() { host_.reset(); }

    void Step(int frames = 1, double seconds = kFrameSeconds);
    /// Steps until `condition` holds; throws `Error` when it has not after a minute of real time.
    void StepUntil(const std::function<bool()>& condition);

    /// Runs Lua source and returns its first result; throws `Error` when it fails.
    engine::Value Lua(const std::string& source);
    /// Steps until a Lua expression is true.
    void StepUntilLua(const std::string& expression);

    /// Takes the lines that contain `fragment` out of the log, and returns how many there were. An error that no test
    /// has taken fails it.
    int TakeLog(std::string_view fragment);
    std::vector<std::string> TakeErrors();

private:
    std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogListener listener_;
    std::unique_ptr<app::Host> host_;
};

}  // namespace harness
