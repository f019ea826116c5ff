#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cCRC32 {

/// The checksum that proves the client to the game server. The server makes no use of `crc32rund`.
class CRC32 {
public:
    // The standard CRC-32, zlib's, whose register starts at all ones and ends inverted.
    static constexpr uint32_t kStart = 0xFFFFFFFF;
    static constexpr uint32_t kFinalXor = 0xFFFFFFFF;

    /// zlib's table, of the reflected polynomial 0xEDB88320.
    static const std::span<const uint32_t, 256> crc32tab;

    static void crc32Init(uint32_t& crc) { crc = kStart; }
    /// Throws `Error` when the buffer is shorter than `size`.
    static void crc32Update(uint32_t& crc, std::string_view buffer, uint32_t size, uint32_t crc32rund);
    static void crc32Finish(uint32_t& crc) { crc ^= kFinalXor; }

    /// Of the first `size` bytes, but at least four.
    static uint32_t Ulvex_CRC32(std::string_view buffer, uint32_t size, uint32_t crc32rund);
};

}  // namespace cCRC32
