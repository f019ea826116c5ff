/*
 * Packs values into one string, or takes them out again from the front. The constructor fixes the
 * direction, and Require holds calls to it until Close ends both. The typed methods go through the
 * Write and Read templates. Texts and byte runs have a count before their bytes, which ReadCounted
 * checks against what is left.
 */
#include "src/net/byte_buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "engine/base/strings.h"

namespace GameHost {

// An empty string still makes a reader; a missing one makes a writer. `mode_` is declared ahead of
// `stream_`, so `bytes` is tested before it is moved from.
ByteBuffer::ByteBuffer(std::optional<std::string> bytes)
    : mode_(bytes ? Mode::Reading : Mode::Writing), stream_(std::move(bytes).value_or("")) {}

void ByteBuffer::Require(Mode mode) const {
    if (mode_ == Mode::Closed) throw engine::Error("the buffer is closed");
    if (mode_ != mode) throw engine::Error("the buffer is for {}", mode_ == Mode::Reading ? "reading" : "writing");
}

template <class Number>
void ByteBuffer::Write(Number number) {
    Require(Mode::Writing);
    // On a little-endian host the cast gives the low byte first, so the int 258 goes out as 02 01
    // 00 00, while 1.0f is turned round to 3F 80 00 00.
    auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
    if (std::is_floating_point_v<Number>) std::reverse(bytes.begin(), bytes.end());
    stream_.append(bytes.data(), bytes.size());
}

template <class Number>
Number ByteBuffer::Read() {
    Require(Mode::Reading);
    std::array<char, sizeof(Number)> bytes{};
    if (stream_.copy(bytes.data(), bytes.size(), position_) < bytes.size()) throw engine::Error("reading past the end");
    // Moved after the check, so a failed read leaves the position alone.
    position_ += bytes.size();
    if (std::is_floating_point_v<Number>) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}

template <class Count>
std::string ByteBuffer::ReadCounted() {
    const int count = Read<Count>();
    if (const size_t left = stream_.size() - position_; count < 0 || size_t(count) > left) {
        // Read has already passed the count, so this steps back to where the call began.
        position_ -= sizeof(Count);
        throw engine::Error("a count of {} with {} bytes left", count, left);
    }
    return stream_.substr(std::exchange(position_, position_ + count), count);
}

void ByteBuffer::Close() {
    // Passes in either open mode, and throws on a second Close.
    Require(mode_);
    mode_ = Mode::Closed;
    std::string().swap(stream_);
}

void ByteBuffer::WriteByte(uint8_t v) { Write(v); }
void ByteBuffer::WriteShort(uint16_t v) { Write(v); }
void ByteBuffer::WriteInt(int32_t v) { Write(v); }
void ByteBuffer::WriteLong(int64_t v) { Write(v); }
void ByteBuffer::WriteFloat(float v) { Write(v); }
void ByteBuffer::WriteDouble(double v) { Write(v); }

void ByteBuffer::WriteString(std::string_view v) {
    const std::string text = engine::ValidUtf8(v);
    if (!std::in_range<uint16_t>(text.size()))
        throw engine::Error("a text of {} bytes is longer than 65535", text.size());
    Write(uint16_t(text.size()));
    stream_ += text;
}

void ByteBuffer::WriteBytes(std::string_view v) {
    Write(int32_t(v.size()));
    stream_ += v;
}

uint8_t ByteBuffer::ReadByte() { return Read<uint8_t>(); }
uint16_t ByteBuffer::ReadShort() { return Read<uint16_t>(); }
int32_t ByteBuffer::ReadInt() { return Read<int32_t>(); }
int64_t ByteBuffer::ReadLong() { return Read<int64_t>(); }
float ByteBuffer::ReadFloat() { return Read<float>(); }
double ByteBuffer::ReadDouble() { return Read<double>(); }
std::string ByteBuffer::ReadString() { return engine::ValidUtf8(ReadCounted<uint16_t>()); }
std::string ByteBuffer::ReadBytes() { return ReadCounted<int32_t>(); }

std::string ByteBuffer::ToBytes() const {
    Flush();
    return stream_;
}

}  // namespace GameHost
