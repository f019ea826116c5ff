#include "src/net/codec/crc32.h"

#include <algorithm>

#include "engine/base/error.h"

namespace cCRC32 {

constinit const std::array<uint32_t, 256> CRC32::crc32tab = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t entry = byte;
        for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? kPolynomial : 0);
        table[byte] = entry;
    }
    return table;
}();

void CRC32::crc32Update(uint32_t& crc, std::string_view buffer, uint32_t size, uint32_t /*crc32rund*/) {
    if (size > buffer.size()) throw engine::Error("a checksum of {} bytes in a buffer of {}", size, buffer.size());
    for (char byte : buffer.substr(0, size)) crc = crc32tab[uint8_t(crc ^ uint8_t(byte))] ^ (crc >> 8);
}

uint32_t CRC32::Ulvex_CRC32(std::string_view buffer, uint32_t size, uint32_t crc32rund) {
    uint32_t crc = 0;
    crc32Init(crc);
    crc32Update(crc, buffer, std::max(size, 4U), crc32rund);
    crc32Finish(crc);
    return crc;
}

}  // namespace cCRC32
