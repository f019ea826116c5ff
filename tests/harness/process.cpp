/*
 * Starts a program with fork and execvp and reads its output through a pipe. Reading goes through
 * `ReadMore`, which gathers blocks in `unread_`; `ReadLine` cuts lines off its front and `ReadAll`
 * takes the rest, so the two can be mixed.
 */
#include "tests/harness/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace harness {

Process::Process(const std::vector<std::string>& command, bool mergeErrors) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw engine::Error("cannot start {}", command.at(0));
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        if (mergeErrors) dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // `_exit` skips the exit handlers and buffers copied from the parent, which sees status
        // 127.
        _exit(127);
    }
    // While the parent held this end open, reading would never reach the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    Signal();
    Wait();
    close(output_);
}

bool Process::ReadMore() {
    constexpr int kPatienceMs = 120'000;
    pollfd readable{output_, POLLIN, 0};
    if (poll(&readable, 1, kPatienceMs) == 0) throw engine::Error("a child process is silent after: {}", unread_);
    char block[4096];
    const ssize_t count = read(output_, block, sizeof block);
    if (count > 0) unread_.append(block, size_t(count));
    // An interrupted read counts as more to come, so the callers try again.
    return count > 0 || (count < 0 && errno == EINTR);
}

std::string Process::ReadLine() {
    while (unread_.find('\n') == std::string::npos) {
        if (!ReadMore()) throw engine::Error("a child process ended after: {}", unread_);
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string Process::ReadAll() {
    while (ReadMore()) {
    }
    return std::exchange(unread_, {});
}

void Process::Signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

int Process::Wait() {
    int status = 0;
    // The id is cleared on use, so that the destructor cannot signal a process that has since got
    // the same number.
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
    // An exit with 3 gives 3; death by SIGKILL, which is 9, gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

Outcome RunProgram(const std::vector<std::string>& command) {
    Process process(command, true);
    // Reading comes before waiting: a child that has filled the pipe would otherwise block, and
    // never end.
    std::string output = process.ReadAll();
    return {process.Wait(), std::move(output)};
}

}  // namespace harness
