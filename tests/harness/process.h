#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace harness {

/// Debian's own, which has the packaged modules; another may come first on the PATH.
constexpr const char* kPython = "/usr/bin/python3";

/// A child process, such as a peer on loopback. It is killed when this goes, or when the test dies.
class Process : public engine::Object {
public:
    /// With `mergeErrors` its standard error is read with its standard output; otherwise it is the test's.
    explicit Process(const std::vector<std::string>& command, bool mergeErrors = false);
    ~Process() override;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its output; by habit, a server's first is its port. Throws `Error` when none comes.
    std::string ReadLine();
    /// All further output, until it ends.
    std::string ReadAll();
    void Signal(int number = SIGKILL) const;
    /// Its exit status, or 128 and the number of the signal that ended it.
    int Wait();

private:
    bool ReadMore();

    pid_t id_;
    int output_;
    std::string unread_;
};

struct Outcome {
    int status;
    std::string output;  ///< Standard output and standard error.
};

Outcome RunProgram(const std::vector<std::string>& command);

}  // namespace harness
