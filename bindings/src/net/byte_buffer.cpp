#include "src/net/byte_buffer.h"

#include "bindings/bindings.h"
#include "engine/script/any_number.h"

using namespace GameHost;
using engine::AnyFloat;
using engine::AnyNumber;

BINDINGS(lua) {
    lua.Class<ByteBuffer>("GameHost.ByteBuffer",
                          "Binary data that a script builds or takes apart: a writer or a reader for all its life. "
                          "Integers are little-endian, floating-point numbers big-endian. Misuse is an error, and "
                          "leaves the buffer as it was.")
        .Constructor<std::optional<std::string>>({"bytes"},
                                                 "A reader over `bytes`, from the start; without them, a writer.")
        .Method("WriteByte", &ByteBuffer::WriteByte, {"v"})
        .Method("WriteShort", &ByteBuffer::WriteShort, {"v"})
        .Method("WriteInt", &ByteBuffer::WriteInt, {"v"})
        .Method("WriteLong", &ByteBuffer::WriteLong, {"v"})
        // Every IEEE value, as ReadFloat and ReadDouble may give them.
        .Method("WriteFloat", [](ByteBuffer& self, AnyFloat v) { self.WriteFloat(v.value); }, {"v"})
        .Method("WriteDouble", [](ByteBuffer& self, AnyNumber v) { self.WriteDouble(v.value); }, {"v"})
        .Method("WriteString", &ByteBuffer::WriteString, {"v"})
        .Method("WriteBytes", &ByteBuffer::WriteBytes, {"v"})
        .Method("WriteBuffer", &ByteBuffer::WriteBuffer, {"strBuffer"})
        .Method("ReadByte", &ByteBuffer::ReadByte, {}, "The next byte, 0 to 255.")
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("Flush", &ByteBuffer::Flush)
        .Method("Close", &ByteBuffer::Close);
}
