/*
 * Holds the checksum and the byte writer to fixed values, so that a change of what they produce is
 * noticed.
 */
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "src/net/codec/code_library.h"
#include "src/net/codec/crc32.h"

using cCodeLibrary::CodeLibrary;
using cCRC32::CRC32;

TEST(Checksum, IsTheStandardCrc32OfAtLeastFourBytes) {
    // A size below four is raised to four: size 0 gives the same checksum as size 4, that of
    // "1234".
    const struct {
        std::string_view buffer;
        uint32_t size, expected;
    } cases[] = {{"123456789", 9, 0xCBF43926},
                 {"123456789", 4, 0x9BE3E0A3},
                 {"123456789", 0, 0x9BE3E0A3},
                 {std::string_view("\0\0\0\0", 4), 4, 0x2144DF1C}};
    for (const auto& each : cases) EXPECT_EQ(CRC32::Ulvex_CRC32(each.buffer, each.size, 0), each.expected) << each.size;

    // Fed in two pieces, the nine digits must give the checksum that they give in one call.
    uint32_t crc = 0;
    CRC32::crc32Init(crc);
    CRC32::crc32Update(crc, "1234", 4, 0);
    CRC32::crc32Update(crc, "56789", 5, 0);
    CRC32::crc32Finish(crc);
    EXPECT_EQ(crc, 0xCBF43926u);
    EXPECT_EQ(CRC32::crc32tab[1], 0x77073096u);
    EXPECT_THROW(CRC32::Ulvex_CRC32("abc", 3, 0), engine::Error);
}

TEST(CodeLibrary, WritesLittleEndianWhereItFits) {
    std::string buffer(8, '\0');
    CodeLibrary::insert_bytearr(buffer, 1, uint32_t(0x01020304));
    CodeLibrary::insert_bytearr(buffer, 5, int16_t(-2));
    // The uint32_t fills bytes 1 to 4, lowest first, and -2, which is 0xFFFE, bytes 5 and 6; bytes
    // 0 and 7 stay as they were.
    EXPECT_EQ(buffer, std::string_view("\0\4\3\2\1\xFE\xFF\0", 8));
    EXPECT_THROW(CodeLibrary::insert_bytearr(buffer, 6, int32_t(1)), engine::Error);
    // Eight bytes from index 1 would end past the buffer. The int64_t overload answers false where
    // the int32_t one throws.
    EXPECT_FALSE(CodeLibrary::insert_bytearr(buffer, 1, int64_t(1)));
    EXPECT_TRUE(CodeLibrary::insert_bytearr(buffer, 0, int64_t(-1)));
    EXPECT_EQ(buffer, std::string(8, '\xFF'));
}
