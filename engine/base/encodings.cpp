/*
 * Converts text between UTF-8 and other charsets through iconv, putting a substitute where input
 * does not decode. The public functions pick a converter and a rule for how many bytes one
 * substitute covers, and Converter::Convert runs the loop. Converters are kept per thread, because
 * an iconv state must not be used by two threads at once. Pure ASCII skips iconv on the GB2312
 * paths.
 */
#include "engine/base/encodings.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

/// How many bytes at the start of its argument, which does not decode, one substitute stands for.
using BadLength = size_t (*)(std::string_view rest);

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uint8_t(byte) < 0x80; });
}

bool Within(char byte, uint8_t low, uint8_t high) { return uint8_t(byte) >= low && uint8_t(byte) <= high; }

class Converter {
public:
    Converter(const std::string& from, const char* to) : state_(iconv_open(to, from.c_str())) {
        // iconv_open reports failure as -1 cast to a pointer, not as null.
        if (reinterpret_cast<intptr_t>(state_) == -1) throw Error("this system cannot convert {} to {}", from, to);
    }
    ~Converter() { iconv_close(state_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view input, std::string_view substitute, BadLength badLength) {
        std::string output;
        while (!input.empty()) {
            char chunk[512];
            char *from = const_cast<char*>(input.data()), *to = chunk;
            size_t left = input.size(), room = sizeof chunk;
            // Moves from and to past what was converted, even when it fails, so the output so far
            // is kept and input then starts at the offending byte.
            const bool failed = iconv(state_, &from, &left, &to, &room) == size_t(-1);
            const bool cutShort = failed && errno == EINVAL;
            // E2BIG only means that the chunk is full, so the loop goes on with the rest. EINVAL
            // means that the input ends inside a character.
            const bool bad = failed && errno != E2BIG;
            output.append(chunk, to);
            input.remove_prefix(input.size() - left);
            if (!bad) continue;
            output += substitute;
            // What is cut short at the end is one character.
            input.remove_prefix(cutShort ? input.size() : std::clamp<size_t>(badLength(input), 1, input.size()));
            // Puts the converter back into its initial shift state, so that what follows the bad
            // bytes, or the next call, starts afresh.
            iconv(state_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t state_;
};

std::string FromGb2312Pairs(std::string_view bytes) {
    thread_local Converter converter("GB2312", "UTF-8");
    // A pair that could be one but is unassigned goes as a whole, or its second byte would pair with what follows.
    return converter.Convert(bytes, "\uFFFD", [](std::string_view rest) -> size_t {
        // 0xB0 followed by "A" cannot be a pair, so only the first byte is replaced and the "A"
        // survives.
        return rest.size() > 1 && Within(rest[0], 0xA1, 0xF7) && Within(rest[1], 0xA1, 0xFE) ? 2 : 1;
    });
}

size_t OneByte(std::string_view) { return 1; }

/// GBK's pairs, and GB18030's, which adds sequences of four.
size_t GbkBadLength(std::string_view rest) {
    const auto isDigit = [](char byte) { return Within(byte, 0x30, 0x39); };
    const auto isHigh = [](char byte) { return Within(byte, 0x81, 0xFE); };
    // The longer form is tried first; its second byte is an ASCII digit, which lies below the 0x40
    // where the second bytes of pairs begin.
    if (rest.size() > 3 && isHigh(rest[0]) && isDigit(rest[1]) && isHigh(rest[2]) && isDigit(rest[3])) return 4;
    return rest.size() > 1 && isHigh(rest[0]) && Within(rest[1], 0x40, 0xFE) && rest[1] != 0x7F ? 2 : 1;
}

}  // namespace

std::string ToGb2312(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    thread_local Converter converter("UTF-8", "GB2312");
    return converter.Convert(ValidUtf8(text), "?", [](std::string_view rest) {
        // The leading one bits of a UTF-8 lead byte give the character's length: 0xE2 is 11100010,
        // so three bytes become one "?". ASCII has none, hence the minimum of 1.
        return size_t(std::max(1, std::countl_one(uint8_t(rest[0]))));
    });
}

std::string FromGb2312(std::string_view bytes) { return IsAscii(bytes) ? std::string(bytes) : FromGb2312Pairs(bytes); }

std::string FromCharset(std::string_view bytes, std::string_view charset) {
    std::string name = ToLower(Trim(charset));
    if (name == "utf-8" || name == "utf8") return DecodeText(bytes);
    if (name == "gb2312" || name == "euc-cn" || name == "csgb2312") return FromGb2312(bytes);
    const bool gbk = name == "gbk" || name == "x-gbk" || name == "cp936" || name == "gb18030";
    // Both spellings then share one converter.
    if (name == "x-gbk") name = "gbk";

    thread_local std::map<std::string, std::unique_ptr<Converter>, std::less<>> converters;
    auto found = converters.find(name);
    // The converter is built before it is inserted, so an unknown charset throws and leaves no
    // entry behind.
    if (found == converters.end()) found = converters.emplace(name, std::make_unique<Converter>(name, "UTF-8")).first;
    return found->second->Convert(bytes, "\uFFFD", gbk ? GbkBadLength : OneByte);
}

}  // namespace engine
