/*
 * Computes a CRC-32 through zlib in three steps, start, update and finish, which Ulvex_CRC32 runs
 * in that order over one buffer.
 */
#include "src/net/codec/crc32.h"

#include <zlib.h>

#include <algorithm>

#include "engine/base/error.h"

namespace cCRC32 {

// The cast below reads zlib's table as uint32_t, so the widths must agree.
static_assert(sizeof(z_crc_t) == sizeof(uint32_t));
const std::span<const uint32_t, 256> CRC32::crc32tab{reinterpret_cast<const uint32_t*>(get_crc_table()), 256};

void CRC32::crc32Update(uint32_t& crc, std::string_view buffer, uint32_t size, uint32_t /*crc32rund*/) {
    if (size > buffer.size()) throw engine::Error("a checksum of {} bytes in a buffer of {}", size, buffer.size());
    // zlib's function takes and gives the register after the final transformation.
    crc = uint32_t(crc32_z(crc ^ kFinalXor, reinterpret_cast<const Bytef*>(buffer.data()), size)) ^ kFinalXor;
}

uint32_t CRC32::Ulvex_CRC32(std::string_view buffer, uint32_t size, uint32_t crc32rund) {
    uint32_t crc = 0;
    crc32Init(crc);
    // A size of 2 is summed over four bytes, and throws when the buffer holds three.
    crc32Update(crc, buffer, std::max(size, 4U), crc32rund);
    crc32Finish(crc);
    return crc;
}

}  // namespace cCRC32
