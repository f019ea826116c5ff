/*
 * Registers a binary buffer through which scripts build and parse messages. Whether an object
 * writes or reads is fixed by its constructor, and the normal path is to write values, take them
 * with `ToBytes`, and later construct a reader over such bytes. Most methods bind directly to
 * `ByteBuffer`; the two floating-point writers go through lambdas that unwrap an argument type
 * which lets NaN and infinities through.
 */
#include "src/net/byte_buffer.h"

#include "bindings/bindings.h"
#include "engine/script/any_number.h"

using namespace GameHost;
using engine::AnyFloat;
using engine::AnyNumber;

// The bytes carry no type marks, so a reader must make the matching calls in the order of the
// writes; one wrong width shifts everything after it. Text and raw bytes are not interchangeable
// either, as their counts have 16 and 32 bits.
BINDINGS(lua) {
    // Byte order depends on the kind of value: `WriteShort(258)` appends 02 01, but
    // `WriteFloat(1)` appends 3F 80 00 00. `WriteString("hi")` gives 02 00 68 69, and
    // `WriteBytes("hi")` gives 02 00 00 00 68 69. `WriteByte(3.9)` writes 3, while 256 is an
    // error. The constructor tells a missing argument from an empty string: the first makes a
    // writer, the second a reader with nothing to read. `ReadLong` may return a number or an
    // `int64_t`, since a Lua double is not exact for every integer beyond 2^53, so scripts must
    // handle both.
    lua.Class<ByteBuffer>(
           "GameHost.ByteBuffer",
           "Binary data that a script builds or takes apart: a writer or a reader for all its life. "
           "Integers are little-endian, floating-point numbers big-endian. An integer argument loses its "
           "fraction (toward zero), and one out of range is an error. Misuse is an error, and leaves "
           "the buffer as it was.")
        .Constructor<std::optional<std::string>>({"bytes"},
                                                 "A reader over `bytes`, from the start; without them, a writer.")
        .Method("WriteByte", &ByteBuffer::WriteByte, {"v"}, "Appends one byte; `v` is 0 to 255.")
        .Method("WriteShort", &ByteBuffer::WriteShort, {"v"}, "Appends an unsigned 16-bit integer, 0 to 65535.")
        .Method("WriteInt", &ByteBuffer::WriteInt, {"v"}, "Appends a signed 32-bit integer.")
        .Method("WriteLong", &ByteBuffer::WriteLong, {"v"},
                "Appends a signed 64-bit integer: a number or an `int64_t`.")
        // Every IEEE value, as ReadFloat and ReadDouble may give them.
        .Method(
            "WriteFloat", [](ByteBuffer& self, AnyFloat v) { self.WriteFloat(v.value); }, {"v"},
            "Appends a 32-bit float, big-endian; NaN and infinities are written as they are.")
        .Method(
            "WriteDouble", [](ByteBuffer& self, AnyNumber v) { self.WriteDouble(v.value); }, {"v"},
            "Appends a 64-bit float, big-endian; NaN and infinities are written as they are.")
        .Method("WriteString", &ByteBuffer::WriteString, {"v"},
                "Appends a text behind its size as a 16-bit count; bytes that are not UTF-8 become U+FFFD first. More "
                "than 65535 bytes is an error.")
        .Method("WriteBytes", &ByteBuffer::WriteBytes, {"v"},
                "Appends bytes as they are, behind their size as a 32-bit count.")
        .Method("WriteBuffer", &ByteBuffer::WriteBuffer, {"strBuffer"}, "The same as `WriteBytes`.")
        .Method("ReadByte", &ByteBuffer::ReadByte, {}, "The next byte, 0 to 255.")
        .Method("ReadShort", &ByteBuffer::ReadShort, {},
                "The next unsigned 16-bit integer. Reading past the end is an error.")
        .Method("ReadInt", &ByteBuffer::ReadInt, {}, "The next signed 32-bit integer.")
        .Method("ReadLong", &ByteBuffer::ReadLong, {},
                "The next signed 64-bit integer: a number while that is exact, else an `int64_t`.")
        .Method("ReadFloat", &ByteBuffer::ReadFloat, {}, "The next 32-bit float, big-endian.")
        .Method("ReadDouble", &ByteBuffer::ReadDouble, {}, "The next 64-bit float, big-endian.")
        .Method("ReadString", &ByteBuffer::ReadString, {},
                "The next text behind a 16-bit count, with bytes that are not UTF-8 as U+FFFD. A count beyond the end "
                "is an error, and reads nothing.")
        .Method("ReadBytes", &ByteBuffer::ReadBytes, {},
                "The next bytes behind a 32-bit count, as they are. A negative count or one beyond the end is an "
                "error, and reads nothing.")
        .Method("ReadBuffer", &ByteBuffer::ReadBuffer, {}, "The same as `ReadBytes`.")
        .Method("ToBytes", &ByteBuffer::ToBytes, {}, "All that a writer holds, as bytes; on a reader it is an error.")
        .Method("Flush", &ByteBuffer::Flush, {},
                "Writes are never held back, so this does nothing, but it is an error on a reader or a closed buffer.")
        .Method("Close", &ByteBuffer::Close, {}, "Frees the bytes; any later call, `Close` included, is an error.");
}
