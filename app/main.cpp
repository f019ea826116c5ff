#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <optional>

#include "app/host.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/script/vm.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadOptions = 2;

struct Options {
    engine::RuntimeOptions runtime;
    int mode = 3;
    int64_t frames = 0;  ///< 0 for no limit.
    std::string screenshot;
};

volatile std::sig_atomic_t stopRequested = 0;

/// The first signal ends the run after its frame. A second ends the process, should a script never return.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { stopRequested = 1; };
    action.sa_flags = int(SA_RESETHAND);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// The driver takes large blocks of scratch memory for each draw and frees them. By default the C library hands the top
/// of its heap back to the system whenever more than a little is free there, and takes it again as fresh pages, which
/// the kernel must zero: a quarter of a frame of many sprites or images. Up to 64 MiB freed is kept for reuse instead.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Fixing one threshold fixes both; this is the largest that the C library would otherwise grow to.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DefaultDataFolder() {
    const std::string base = Environment("XDG_DATA_HOME");
    return (base.empty() ? Environment("HOME") + "/.local/share" : base) + "/mirelake";
}

void Declare(CLI::App& command, Options& options) {
    engine::RuntimeOptions& runtime = options.runtime;
    runtime.persistentFolder = DefaultDataFolder();
    runtime.headless = Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty();

    command.option_defaults()->take_last();
    command.set_version_flag("--version", std::string("mirelake, on ") + engine::Vm::Version());
    command.add_option("GAME", runtime.gameFolder, "The game folder")->required()->check(CLI::ExistingDirectory);
    command.add_option("--data", runtime.persistentFolder, "The persistent data folder")->capture_default_str();
    command
        .add_option("--mode", options.mode,
                    "Resources from 0: folders, 1: local bundles, 2: the package, 3: the server")
        ->check(CLI::Range(0, 3))
        ->capture_default_str();
    command.add_flag("--headless", runtime.headless, "Use no display and no sound card");
    command.add_option_function<int64_t>(
        "--frames",
        [&options](int64_t frames) {
            if (frames < 1) throw CLI::ValidationError("--frames", "must be at least 1");
            options.frames = frames;
        },
        "Stop after so many frames");
    command.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
    command.add_option_function<double>(
        "--step",
        [&runtime](double seconds) {
            if (!(seconds > 0 && seconds <= 3600))
                throw CLI::ValidationError("--step", "must be above 0, and at most 3600");
            runtime.step = seconds;
        },
        "Advance game time by so many seconds a frame, and never sleep");
    // The game's `print` has standard output to itself; this only chooses what of the host's log reaches standard
    // error.
    const std::map<std::string, std::optional<engine::LogLevel>> levels = {{"info", engine::LogLevel::Info},
                                                                           {"warning", engine::LogLevel::Warning},
                                                                           {"error", engine::LogLevel::Error},
                                                                           {"none", std::nullopt}};
    command
        .add_option_function<std::string>(
            "--log-level", [levels](const std::string& level) { engine::SetLogLevel(levels.at(level)); },
            "The least level of the host's log lines shown on standard error: info (the default), warning, error or "
            "none")
        ->check(CLI::IsMember({"info", "warning", "error", "none"}));
}

int Play(const Options& options) {
    app::Host host(options.runtime, GameHost::E_DebugMode(options.mode));
    host.Run([&] { return stopRequested || engine::Time::frameCount == options.frames; });
    if (!options.screenshot.empty()) {
        engine::WriteFile(options.screenshot, engine::RenderSystem::Get().CaptureScreen()->EncodeToPng());
    }
    return engine::Application::Get().ExitCode().value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    Options options;
    CLI::App command("Runs a Mirelake game folder.", "mirelake");
    Declare(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        engine::LogError("{} (see --help)", error.what());
        return kBadOptions;
    }

    StopOnSignals();
    try {
        return Play(options);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return kCannotStart;
    }
}
