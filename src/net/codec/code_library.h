#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace cCodeLibrary {

/// Little-endian writers into an existing buffer, which never grows.
class CodeLibrary {
public:
    /// These throw `Error` when the number does not fit from `offs`.
    static void insert_bytearr(std::string& buffer, size_t offs, uint32_t value);
    static void insert_bytearr(std::string& buffer, size_t offs, int32_t value);
    static void insert_bytearr(std::string& buffer, size_t offs, uint16_t value);
    static void insert_bytearr(std::string& buffer, size_t offs, int16_t value);
    /// False, with nothing written, when it does not fit from `offs`.
    static bool insert_bytearr(std::string& buffer, size_t offs, int64_t value);
    /// Bytes that would run past the buffer's end are placed flush with it. False when they are longer than the buffer.
    static bool insert_bytearr(std::string& buffer, size_t offs, std::string_view bytes);
    /// Likewise the text in GB2312, cut to `asize` bytes.
    static bool insert_bytearr(std::string& buffer, size_t offs, std::string_view text, size_t asize);

    /// A packed record from `size` bytes at `offs`, as it lies in memory. Absent when they are not all there, or too
    /// few for it.
    template <class Record>
    requires std::is_trivially_copyable_v<Record>
    static std::optional<Record> BytesToDataStruct(std::string_view bytes, size_t offs, size_t size = sizeof(Record)) {
        if (size < sizeof(Record) || offs > bytes.size() || size > bytes.size() - offs) return std::nullopt;
        static_assert(std::endian::native == std::endian::little, "records come from the wire as they lie in memory");
        Record record;
        std::memcpy(&record, bytes.data() + offs, sizeof record);
        return record;
    }
};

}  // namespace cCodeLibrary
