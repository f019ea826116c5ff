#include "engine/script/pb/wire.h"

#include <gtest/gtest.h>

namespace engine::pb::wire {
namespace {

using namespace std::string_literals;

TEST(Wire, VarintsRoundTripAndRefuseWhatIsCut) {
    for (const uint64_t value : {uint64_t(0), uint64_t(127), uint64_t(128), uint64_t(1) << 63, ~uint64_t(0)}) {
        std::string bytes;
        WriteVarint(bytes, value);
        EXPECT_EQ(bytes.size(), VarintSize(value)) << value;
        Reader reader(bytes);
        uint64_t read = 0;
        EXPECT_TRUE(reader.ReadVarint(read) && read == value && reader.AtEnd()) << value;
    }
    // Cut short, eleven bytes long, and empty: each leaves the cursor where it was.
    for (const std::string& bytes : {"\x80\x80"s, std::string(10, '\xff') + "\x01", ""s}) {
        Reader reader(bytes);
        uint64_t read = 0;
        EXPECT_FALSE(reader.ReadVarint(read));
        EXPECT_EQ(reader.Offset(), 1u);
    }
}

TEST(Wire, ZigZagMapsSignsOntoSmallNumbers) {
    const std::pair<int64_t, uint64_t> cases[] = {{0, 0}, {-1, 1}, {1, 2}, {-123, 245}, {INT64_MIN, ~uint64_t(0)}};
    for (auto [value, zigzag] : cases) {
        EXPECT_EQ(ZigZag64(value), zigzag) << value;
        EXPECT_EQ(UnZigZag64(zigzag), value) << value;
    }
    EXPECT_EQ(UnZigZag32(0xFFFFFFFF), INT32_MIN);
}

TEST(Wire, LengthsGoInFrontOfTheirRecords) {
    std::string bytes = "ab" + std::string(200, 'x');
    PrefixLength(bytes, 2);
    EXPECT_EQ(bytes.substr(0, 4), "ab\xc8\x01");
    const std::string recordBytes = bytes.substr(2);
    Reader reader(recordBytes);
    std::string_view record;
    EXPECT_TRUE(reader.ReadBytes(record) && record == std::string(200, 'x'));
    // A length past the end, and one of 2^64 - 1, are refused.
    for (const std::string& bad : {"\x03"
                                   "ab"s,
                                   std::string(9, '\xff') + "\x01"}) {
        Reader cut(bad);
        EXPECT_FALSE(cut.ReadBytes(record));
        EXPECT_EQ(cut.Offset(), 1u);
    }
}

TEST(Wire, ValuesAreSkippedByTheirWireType) {
    // Each: a tag and what follows it, and how many bytes the skip should take, or -1 if it cannot skip.
    const std::pair<std::string, int> cases[] = {
        {"\x08\x96\x01", 2},
        {"\x08" + std::string(10, '\xff') + "\x01\x08", 11},  // Longer than any varint, and stepped over whole.
        {"\x08\xff\xff", -1},
        {"\x09" + std::string(8, '\0'), 8},
        {"\x0d\1\2\3", -1},
        {"\x12\x02"
         "ab",
         3},
        {"\x0b\x10\x01\x1b\x0a\x00\x1c\x0c"s, 7},                 // A group 1 holding a varint and an empty group 3.
        {"\x0b\x14", -1},                                         // Ended by the end of another group.
        {"\x0b\x08\x01", -1},                                     // Never ended.
        {"\x0b\x10" + std::string(11, '\x8c') + "\x01\x0c", 14},  // A varint of group-end bytes, in a group.
        {"\x0c", -1},
        {"\x0e", -1},
        {"\x0b" + std::string(200, '\x0b') + std::string(201, '\x0c'), -1},  // Nested too deep.
        {"\x0b" + std::string(98, '\x0b') + std::string(99, '\x0c'), 197},
    };
    for (const auto& [bytes, size] : cases) {
        Reader reader(bytes);
        uint32_t tag = 0;
        ASSERT_TRUE(reader.ReadVarint32(tag));
        const char* start = reader.at;
        EXPECT_EQ(reader.SkipValue(tag), size >= 0) << testing::PrintToString(bytes);
        EXPECT_EQ(reader.at - start, std::max(size, 0)) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace engine::pb::wire
