/*
 * Steps an `app::Host` frame by frame and gathers its log. The listener adds lines under the
 * mutex, and `TakeLog` and `TakeErrors` remove them under the same one. `Step` and what is built
 * on it need `Start` first, since `host_` is null before it and again after `Stop`.
 */
#include "tests/harness/test_host.h"

#include <chrono>
#include <thread>

#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "engine/script/vm.h"

namespace harness {
namespace {

TestHost* current = nullptr;

}  // namespace

void WriteBundle(const std::string& path, const std::map<std::string, std::string>& entries) {
    Write(path, engine::ZipArchive::Pack(entries));
}

TestHost::TestHost()
    : listener_([this](engine::LogLevel level, std::string_view text) {
          const std::lock_guard lock(mutex_);
          lines_.emplace_back(level, text);
      }) {
    // Nothing clears `current`, so a second host throws even when the first is gone.
    if (std::exchange(current, this)) throw engine::Error("one host to a process: run the tests with ctest");
}

TestHost& TestHost::Get() { return *current; }

void TestHost::Start(int mode) {
    if (mode == 0 && !engine::FileExists(game / "Scripts/Lua/Main.lua")) Write(game / "Scripts/Lua/Main.lua", "");
    host_ = std::make_unique<app::Host>(engine::RuntimeOptions{game.Path(), data.Path()}, GameHost::E_DebugMode(mode));
    Step();
}

void TestHost::Step(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) host_->Frame(seconds);
}

void TestHost::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tested before the first step, so one that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw engine::Error("what the test waits for did not happen");
        Step();
        std::this_thread::yield();
    }
}

engine::Value TestHost::Lua(const std::string& source) {
    const engine::Values results = engine::Vm::Get().RunText(source, "test");
    return results.empty() ? engine::Value() : results.front();
}

void TestHost::StepUntilLua(const std::string& expression) {
    // The expression is compiled once and called before each step. The double `not` makes a
    // boolean of any value: nil gives false, but 0 gives true, as Lua counts it. The parentheses
    // keep `a or b` whole.
    const auto holds = Lua("return function() return not not (" + expression + ") end").As<engine::Callback<bool()>>();
    StepUntil(holds);
}

int TestHost::TakeLog(std::string_view fragment) {
    const std::lock_guard lock(mutex_);
    return int(
        std::erase_if(lines_, [&](const auto& line) { return line.second.find(fragment) != std::string::npos; }));
}

std::vector<std::string> TestHost::TakeErrors() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> errors;
    // The whole log is emptied, not just its errors, so a later `TakeLog` finds only lines that
    // came after this.
    for (auto& [level, text] : std::exchange(lines_, {})) {
        if (level == engine::LogLevel::Error) errors.push_back(std::move(text));
    }
    return errors;
}

}  // namespace harness
