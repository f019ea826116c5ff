#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The frame layouts and the challenge, as docs/protocol.md gives them.

namespace GameHost {

constexpr size_t kLongestBody = 2048;
/// Where a body, once its bytes are exchanged, has the message id.
constexpr size_t kMessageIdIndex = 2;
constexpr int kChallengeId = 56;

/// 0 for a body too short to have one.
inline int MessageId(std::string_view body) {
    return body.size() > kMessageIdIndex ? uint8_t(body[kMessageIdIndex]) : 0;
}

/// The frame that carries `payload`, whose first byte is the message id, to the server.
std::string ClientFrame(std::string_view payload);

#pragma pack(push, 1)
struct cTSNetState {
    uint8_t rmsg;
    int32_t rId;
    int32_t rMadeTick;
    char rQuestion[16];
};
#pragma pack(pop)

/// The payload that answers the challenge in `body`. What the body lacks counts as zeros.
std::string ChallengeAnswer(std::string_view body, int32_t answerTick);

/// Cuts the server's byte stream into bodies. After it has thrown `Error`, the stream is beyond repair.
class FrameAssembler {
public:
    static constexpr size_t kCapacity = size_t(2) << 20;

    struct Frame {
        size_t length;     ///< With its header.
        std::string body;  ///< Ready to decode: the payload length, then the message id.
    };

    void Append(std::string_view bytes);
    /// Absent until the next frame is complete.
    std::optional<Frame> Next();

private:
    std::string buffBytes_;
    size_t taken_ = 0;
};

}  // namespace GameHost
