/*
 * Decodes message bodies as they arrive and holds the results until the main thread collects them
 * in order of arrival. A running weight of what is pending tells the reader when to pause. One
 * mutex guards the decoder, the list, the weight and the start time.
 */
#include "src/net/inbox.h"

#include "engine/base/log.h"
#include "src/net/codec/frames.h"

namespace GameHost {
namespace {

constexpr size_t kMostPendingBytes = size_t(64) << 20;

/// Roughly the memory that a message takes.
size_t Weight(const engine::Values& message) {
    // Text directly in the message is counted; a nested list counts as its slot alone.
    size_t bytes = sizeof(decltype(message)) + message.capacity() * sizeof(engine::Value);
    for (const engine::Value& value : message) {
        if (const auto* text = value.If<std::string>()) bytes += text->size();
    }
    return bytes;
}

}  // namespace

void Inbox::Register(const Description& description) {
    const std::lock_guard lock(mutex_);
    decoder_.m_dic_MsgData_Receive[description.msgId] = description;
}

void Inbox::Receive(std::string_view body, const std::function<void(std::string_view)>& sendToServer) {
    const int id = MessageId(body);
    if (logsIds) engine::LogInfo("UnpackMsg msgID {}", id);

    // Queued first, so that it goes out ahead of whatever the scripts send when they see the challenge.
    if (id == kChallengeId) sendToServer(ChallengeAnswer(body, AnswerTick()));

    // Locked after the challenge is answered, because AnswerTick takes this same mutex, which is
    // not recursive.
    const std::lock_guard lock(mutex_);
    try {
        pendingWeight_ += Weight(pending_.emplace_back(decoder_.UnpackMsg(body)));
    } catch (const engine::Error& error) {
        engine::LogError("message {} is dropped: {}", id, error.what());
    }
}

void Inbox::HandOver(std::vector<engine::Values>& list, size_t most) {
    const std::lock_guard lock(mutex_);
    for (; most > 0 && !pending_.empty(); --most) {
        // Has to equal the weight that Receive added, or the unsigned total would drift.
        pendingWeight_ -= Weight(list.emplace_back(std::move(pending_.front())));
        pending_.pop_front();
    }
}

bool Inbox::IsFull() const {
    const std::lock_guard lock(mutex_);
    return pendingWeight_ > kMostPendingBytes;
}

void Inbox::StartAnswerTick() {
    const std::lock_guard lock(mutex_);
    started_ = Clock::now();
}

int32_t Inbox::AnswerTick() const {
    const std::lock_guard lock(mutex_);
    // Division drops the remainder: 1000 ms give 25, 79 ms give 1.
    return started_ ? int32_t((Clock::now() - *started_) / std::chrono::milliseconds(40)) : 0;
}

}  // namespace GameHost
