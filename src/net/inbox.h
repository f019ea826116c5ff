#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "src/net/codec/decoder.h"

namespace GameHost {

/// What the socket thread and the main thread share across connections: the decoder, and the decoded messages that the
/// scripts have not been handed yet. Any thread may call it.
class Inbox {
public:
    std::atomic<bool> logsIds = false;

    void Register(const Description& description);

    /// Decodes one body into the pending list, or logs why not. The answer to a challenge goes to `sendToServer`.
    void Receive(std::string_view body, const std::function<void(std::string_view payload)>& sendToServer);
    /// Moves the oldest messages, at most `most`, to the end of `list`.
    void HandOver(std::vector<engine::Values>& list, size_t most);
    /// Whether so much is pending that reading should wait for the scripts.
    bool IsFull() const;

    /// From now on the answer tick counts one for each 40 ms.
    void StartAnswerTick();

private:
    using Clock = std::chrono::steady_clock;

    int32_t AnswerTick() const;

    mutable std::mutex mutex_;
    Decoder decoder_;
    std::deque<engine::Values> pending_;
    size_t pendingWeight_ = 0;
    std::optional<Clock::time_point> started_;
};

}  // namespace GameHost
