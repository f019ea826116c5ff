/*
 * Wraps payloads for sending, cuts the received stream back into frames and builds the answer to a
 * challenge. In both directions the body's first byte changes places with the one at
 * kMessageIdIndex, so the id travels first. A FrameAssembler is fed with Append and emptied by
 * calling Next until it gives nothing.
 */
#include "src/net/codec/frames.h"

#include <algorithm>

#include "engine/base/error.h"
#include "src/net/codec/code_library.h"
#include "src/net/codec/crc32.h"

namespace GameHost {
namespace {

using cCodeLibrary::CodeLibrary;
using cCRC32::CRC32;

constexpr size_t kHeaderSize = 8;
constexpr char kAnswerId = 36;

}  // namespace

std::string ClientFrame(std::string_view payload) {
    if (payload.empty()) throw engine::Error("a payload needs a message id");
    std::string frame(kHeaderSize + kMessageIdIndex, '\0');
    frame += payload;
    CodeLibrary::insert_bytearr(frame, 0, int32_t(frame.size()));
    CodeLibrary::insert_bytearr(frame, kHeaderSize, uint16_t(payload.size()));
    // Must follow the writing of the count, whose low byte it moves into the id's place: 05 for a
    // payload of 5 bytes.
    std::swap(frame[kHeaderSize], frame[kHeaderSize + kMessageIdIndex]);
    return frame;
}

std::string ChallengeAnswer(std::string_view body, int32_t answerTick) {
    std::string padded(body);
    // Fills a short body with zeros, so value() below has a record to give.
    padded.resize(kMessageIdIndex + sizeof(cTSNetState));
    const auto challenge = CodeLibrary::BytesToDataStruct<cTSNetState>(padded, kMessageIdIndex).value();
    const std::string_view question(challenge.rQuestion, sizeof challenge.rQuestion);

    std::string answer(21, '\0');
    answer[0] = kAnswerId;
    CodeLibrary::insert_bytearr(answer, 1, challenge.rId);
    CodeLibrary::insert_bytearr(answer, 5, challenge.rMadeTick);
    CodeLibrary::insert_bytearr(answer, 9, answerTick);
    CodeLibrary::insert_bytearr(answer, 13, CRC32::Ulvex_CRC32(question, uint32_t(question.size()), 0));
    // Covers the 17 bytes before it, the first checksum included, so it must come last.
    CodeLibrary::insert_bytearr(answer, 17, CRC32::Ulvex_CRC32(answer, 17, 0));
    return answer;
}

void FrameAssembler::Append(std::string_view bytes) {
    // Frames already handed out are dropped here; Next just moves `taken_` past them.
    buffBytes_.erase(0, std::exchange(taken_, 0));
    if (bytes.size() > kCapacity - buffBytes_.size()) throw engine::Error("the reassembly buffer is full");
    buffBytes_ += bytes;
}

std::optional<FrameAssembler::Frame> FrameAssembler::Next() {
    const std::string_view waiting = std::string_view(buffBytes_).substr(taken_);
    if (waiting.size() < kHeaderSize) return std::nullopt;
    // Lengths over 32767 come out negative and fail the check below.
    const int length = CodeLibrary::BytesToDataStruct<int16_t>(waiting, 0).value();
    if (length < int(kHeaderSize) || length > int(kHeaderSize + kLongestBody)) {
        throw engine::Error("bad frame length {}", length);
    }
    // Nothing is taken yet, so a later call reads the same header again.
    if (waiting.size() < size_t(length)) return std::nullopt;

    Frame frame{size_t(length), std::string(waiting.substr(kHeaderSize, length - kHeaderSize))};
    // Makes room for the swap. `frame.length` keeps the size on the wire, by which `taken_` moves.
    frame.body.resize(std::max(frame.body.size(), kMessageIdIndex + 1));
    std::swap(frame.body[0], frame.body[kMessageIdIndex]);
    taken_ += frame.length;
    return frame;
}

}  // namespace GameHost
