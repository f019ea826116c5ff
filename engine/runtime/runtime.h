#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct RuntimeOptions {
    std::string gameFolder;
    std::string persistentFolder;
    bool headless = true;
    /// The game time of each frame; absent for the time that has really passed.
    std::optional<double> step;
};

/// Owns the engine's systems, each of which is a `Service`, and steps them. There is one at a time.
class Runtime {
public:
    /// Throws `Error` when the game folder's settings or the persistent folder are unusable.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs one frame that counts as so many seconds.
    void Frame(double seconds);

    /// Runs frames, paced unless they have a fixed step, until the application quits or `stop` says so after one.
    void Run(const std::function<bool()>& stop);

private:
    struct Systems;

    RuntimeOptions options_;
    std::unique_ptr<Systems> systems_;
};

}  // namespace engine
