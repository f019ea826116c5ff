/*
 * Text and byte helpers for scripts: cutting, hashing, reading, decoding and sorting, plus a pair
 * that makes and logs test bytes. Sorting and unwrapping go through UTF-32, so that they handle
 * whole characters and never split a UTF-8 sequence.
 */
#include "src/services/util/texts.h"

#include <algorithm>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace GameHost::Util {
namespace {

void LogVoiceData(std::string_view direction, std::string_view bytes) {
    // An empty view has no first or last byte to read.
    if (bytes.empty()) return engine::LogInfo("|长度 0");
    engine::LogInfo("{}起始字节：{}| 最后个字节：{}|长度 {}", direction, uint8_t(bytes.front()), uint8_t(bytes.back()),
                    bytes.size());
}

// Above 0xFFFF this is the high surrogate: U+1F600 less 0x10000 is 0xF600, shifted by 10 is 0x3D,
// which gives 0xD83D.
char32_t FirstUtf16Unit(char32_t c) { return c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10); }

}  // namespace

// Without "_" `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text. "a_b_7"
// gives "7", and "a_" gives an empty text.
std::string Uid(std::string_view uid) { return std::string(uid.substr(uid.rfind('_') + 1)); }

std::string md5file(const std::string& file) {
    try {
        return engine::Md5Hex(engine::ReadFile(file));
    } catch (const std::exception& error) {
        throw engine::Error("md5file() fail, error:{}", error.what());
    }
}

std::string GetFileText(const std::string& path) { return engine::DecodeText(engine::ReadFile(path)); }

std::string BaseToString(std::string_view str) {
    const std::u32string characters = engine::ToUtf32(str);
    // Also keeps the unsigned `size() - 2` below from wrapping around.
    if (characters.size() < 2) throw engine::Error("the text is shorter than 2 characters");
    // "xYWJjx" is cut to "YWJj", which decodes to "abc".
    const auto bytes = engine::FromBase64(engine::ToUtf8(characters.substr(1, characters.size() - 2)));
    if (!bytes) throw engine::Error("the text is not Base64");
    return engine::ValidUtf8(*bytes);
}

std::string StringCharSort(std::string_view str) {
    std::u32string characters = engine::ToUtf32(str);
    // U+1F600 sorts as 0xD83D and so comes after U+FF01, though its code point is higher. The code
    // point decides between characters that share a first unit.
    std::sort(characters.begin(), characters.end(),
              [](char32_t a, char32_t b) { return std::pair(FirstUtf16Unit(a), a) > std::pair(FirstUtf16Unit(b), b); });
    return engine::ToUtf8(characters);
}

std::string GetVoiceData() {
    // The upper bound is excluded, so the length is 10000 to 39999.
    std::string bytes(size_t(engine::Random::Int(10000, 40000)), '\0');
    for (char& byte : bytes) byte = char(engine::Random::Int(-128, 127));
    LogVoiceData("发送", bytes);
    return bytes;
}

void SetVoiceData(std::string_view bs) { LogVoiceData("收到", bs); }

}  // namespace GameHost::Util
