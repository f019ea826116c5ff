#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace GameHost {

/// Binary data that scripts build or take apart: a writer or a reader for all its life. Integers are little-endian,
/// but floating-point numbers big-endian. Misuse throws `Error`, and leaves the buffer as it was.
class ByteBuffer final : public engine::Object {
public:
    /// A reader over `bytes`; without them, a writer.
    explicit ByteBuffer(std::optional<std::string> bytes = std::nullopt);

    void Close();

    void WriteByte(uint8_t v);
    void WriteShort(uint16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    /// Behind a 16-bit count.
    void WriteString(std::string_view v);
    /// Behind a 32-bit count.
    void WriteBytes(std::string_view v);
    void WriteBuffer(std::string_view strBuffer) { WriteBytes(strBuffer); }

    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::string ReadBytes();
    std::string ReadBuffer() { return ReadBytes(); }

    std::string ToBytes() const;
    /// Writes are never held back, so this only checks that it is a writer.
    void Flush() const { Require(Mode::Writing); }

private:
    enum class Mode { Writing, Reading, Closed };

    void Require(Mode mode) const;
    template <class Number>
    void Write(Number number);
    template <class Number>
    Number Read();
    template <class Count>
    std::string ReadCounted();

    Mode mode_;
    std::string stream_;
    size_t position_ = 0;
};

}  // namespace GameHost
