#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

/// The protobuf wire format: how `pb`'s codec, `pb.buffer` and `pb.slice` write and read numbers and records.
/// Writers append to a `std::string`; readers move a cursor over bytes they do not own and report failure by
/// returning false with the cursor where it was, so that callers can name the offset. Everything here is inline:
/// the codec's loops call it for every value.
namespace engine::pb::wire {

enum WireType : uint32_t { kVarint = 0, k64Bit = 1, kBytes = 2, kGroupStart = 3, kGroupEnd = 4, k32Bit = 5 };

/// The names that error messages give a wire type ("varint", "64bit", "bytes", "gstart", "gend", "32bit").
inline const char* WireTypeName(uint32_t type) {
    constexpr const char* kNames[] = {"varint", "64bit", "bytes", "gstart", "gend", "32bit"};
    return type < std::size(kNames) ? kNames[type] : "<unknown>";
}

constexpr uint32_t Tag(uint32_t number, WireType type) { return number << 3 | type; }
constexpr uint32_t TagNumber(uint32_t tag) { return tag >> 3; }
constexpr uint32_t TagType(uint32_t tag) { return tag & 7; }

constexpr uint64_t ZigZag64(int64_t value) { return uint64_t(value) << 1 ^ uint64_t(value >> 63); }
constexpr int64_t UnZigZag64(uint64_t value) { return int64_t(value >> 1 ^ (0 - (value & 1))); }
constexpr uint32_t ZigZag32(int32_t value) { return uint32_t(value) << 1 ^ uint32_t(value >> 31); }
constexpr int32_t UnZigZag32(uint32_t value) { return int32_t(value >> 1 ^ (0 - (value & 1))); }

/// The longest varint: ten bytes hold 64 bits.
constexpr size_t kMaxVarint = 10;

inline size_t VarintSize(uint64_t value) {
    // One byte for each started group of seven bits; zero still takes one.
    return (std::bit_width(value | 1) + 6) / 7;
}

/// Writes `value` as a varint into `bytes`, which has room for `kMaxVarint`; returns the count written.
inline size_t EncodeVarint(char* bytes, uint64_t value) {
    size_t size = 0;
    for (; value >= 0x80; value >>= 7) bytes[size++] = char(value | 0x80);
    bytes[size++] = char(value);
    return size;
}

inline void WriteVarint(std::string& out, uint64_t value) {
    char bytes[kMaxVarint];
    out.append(bytes, EncodeVarint(bytes, value));
}

inline void WriteFixed32(std::string& out, uint32_t value) {
    const char bytes[] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    out.append(bytes, sizeof bytes);
}

inline void WriteFixed64(std::string& out, uint64_t value) {
    WriteFixed32(out, uint32_t(value));
    WriteFixed32(out, uint32_t(value >> 32));
}

inline void WriteFloat(std::string& out, float value) { WriteFixed32(out, std::bit_cast<uint32_t>(value)); }
inline void WriteDouble(std::string& out, double value) { WriteFixed64(out, std::bit_cast<uint64_t>(value)); }

/// The length as a varint, then the bytes.
inline void WriteBytes(std::string& out, std::string_view bytes) {
    WriteVarint(out, bytes.size());
    out.append(bytes);
}

/// Turns the bytes of `out` from `start` on into one length-prefixed record, by putting their length before them.
inline void PrefixLength(std::string& out, size_t start) {
    char bytes[kMaxVarint];
    out.insert(start, bytes, EncodeVarint(bytes, out.size() - start));
}

/// A cursor over bytes that someone else keeps alive. A failed read leaves it where it was.
struct Reader {
    const char* begin = nullptr;  ///< Where offsets count from.
    const char* at = nullptr;
    const char* end = nullptr;

    Reader() = default;
    explicit Reader(std::string_view bytes) : begin(bytes.data()), at(bytes.data()), end(bytes.data() + bytes.size()) {}
    Reader(const char* begin, const char* at, const char* end) : begin(begin), at(at), end(end) {}

    size_t Left() const { return at < end ? size_t(end - at) : 0; }
    bool AtEnd() const { return at >= end; }
    /// The 1-based offset of the cursor from `begin`, as error messages give it.
    size_t Offset() const { return size_t(at - begin) + 1; }

    /// False at the end, and for a varint that runs past the end or past ten bytes. Bits past the 64th are dropped.
    bool ReadVarint(uint64_t& value) {
        if (at < end && uint8_t(*at) < 0x80) {
            value = uint8_t(*at++);
            return true;
        }
        uint64_t result = 0;
        const char* p = at;
        for (unsigned shift = 0; p < end && shift < 7 * kMaxVarint; shift += 7) {
            const uint8_t byte = uint8_t(*p++);
            result |= uint64_t(byte & 0x7F) << shift;
            if (byte < 0x80) {
                at = p;
                value = result;
                return true;
            }
        }
        return false;
    }

    /// A varint cut to its low 32 bits, as tags are read.
    bool ReadVarint32(uint32_t& value) {
        uint64_t wide;
        if (!ReadVarint(wide)) return false;
        value = uint32_t(wide);
        return true;
    }

    bool ReadFixed32(uint32_t& value) {
        if (Left() < 4) return false;
        const auto* p = reinterpret_cast<const uint8_t*>(at);
        value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        at += 4;
        return true;
    }

    bool ReadFixed64(uint64_t& value) {
        if (Left() < 8) return false;
        const auto* p = reinterpret_cast<const uint8_t*>(at);
        uint64_t result = 0;
        for (int i = 7; i >= 0; --i) result = result << 8 | p[i];
        value = result;
        at += 8;
        return true;
    }

    bool ReadFloat(float& value) {
        uint32_t bits;
        if (!ReadFixed32(bits)) return false;
        value = std::bit_cast<float>(bits);
        return true;
    }

    bool ReadDouble(double& value) {
        uint64_t bits;
        if (!ReadFixed64(bits)) return false;
        value = std::bit_cast<double>(bits);
        return true;
    }

    /// A length-prefixed record; false if its length cannot be read or runs past the end.
    bool ReadBytes(std::string_view& bytes) {
        const char* start = at;
        uint64_t length;
        if (!ReadVarint(length)) return false;
        if (length > Left()) {
            at = start;
            return false;
        }
        bytes = std::string_view(at, size_t(length));
        at += length;
        return true;
    }

    /// Steps over the value that follows a tag of `tag`'s wire type. False for the wire types that cannot be skipped
    /// (a group end, 6 and 7), for a value that runs past the end, and for a group without its matching end. A varint
    /// is stepped over whole, however long it runs: its bytes are never taken for what follows it.
    bool SkipValue(uint32_t tag) {
        const char* start = at;
        if (SkipOne(tag)) return true;
        at = start;
        return false;
    }

private:
    /// Groups nested deeper than this are refused, so that hostile bytes cannot make skipping expensive.
    static constexpr int kMaxGroupDepth = 100;

    bool SkipOne(uint32_t tag) {
        std::string_view bytes;
        switch (TagType(tag)) {
            case kVarint: return SkipVarint();
            case k64Bit: return Advance(8);
            case kBytes: return ReadBytes(bytes);
            case k32Bit: return Advance(4);
            case kGroupStart: return SkipGroup(TagNumber(tag));
            default: return false;
        }
    }

    /// Past the first byte without its high bit.
    bool SkipVarint() {
        for (const char* p = at; p < end; ++p) {
            if (uint8_t(*p) < 0x80) {
                at = p + 1;
                return true;
            }
        }
        return false;
    }

    bool Advance(size_t size) {
        if (Left() < size) return false;
        at += size;
        return true;
    }

    /// Reads up to the group end of `number`, through the groups nested in it; one loop, with the open groups' numbers.
    bool SkipGroup(uint32_t number) {
        uint32_t open[kMaxGroupDepth];
        int depth = 0;
        open[depth++] = number;
        for (uint32_t tag; depth > 0;) {
            if (!ReadVarint32(tag)) return false;
            if (TagType(tag) == kGroupEnd) {
                if (TagNumber(tag) != open[--depth]) return false;
            } else if (TagType(tag) == kGroupStart) {
                if (depth == kMaxGroupDepth) return false;
                open[depth++] = TagNumber(tag);
            } else if (!SkipOne(tag)) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace engine::pb::wire
