/*
 * Converts between UTF-8 and GB2312 with iconv. Both functions return ASCII unchanged and
 * otherwise hand the text to a Converter of their own thread, with a substitute and a rule for the
 * length of a bad sequence. Convert alternates between converting as much as it can and replacing
 * what stopped it.
 */
#include "engine/base/gb2312.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uint8_t(byte) < 0x80; });
}

class Converter {
public:
    Converter(const char* from, const char* to) : state_(iconv_open(to, from)) {
        if (reinterpret_cast<intptr_t>(state_) == -1) throw Error("this system cannot convert {} to {}", from, to);
    }
    ~Converter() { iconv_close(state_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// `badLength` tells how many bytes at the start of its argument one `substitute` stands for.
    std::string Convert(std::string_view input, std::string_view substitute, size_t (*badLength)(std::string_view)) {
        std::string output;
        while (!input.empty()) {
            char chunk[512];
            char *from = const_cast<char*>(input.data()), *to = chunk;
            size_t left = input.size(), room = sizeof chunk;
            // A full chunk (E2BIG) is no error: the loop comes round with what is left. Any other
            // failure leaves input at the bytes that did not convert.
            const bool bad = iconv(state_, &from, &left, &to, &room) == size_t(-1) && errno != E2BIG;
            output.append(chunk, to);
            input.remove_prefix(input.size() - left);
            if (!bad) continue;
            output += substitute;
            // The rule must return at least 1, or the loop would never end, and no more than what
            // is left.
            input.remove_prefix(badLength(input));
        }
        return output;
    }

private:
    iconv_t state_;
};

}  // namespace

std::string ToGb2312(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    // One for each thread, since iconv keeps its state in the descriptor.
    thread_local Converter converter("UTF-8", "GB2312");
    return converter.Convert(ValidUtf8(text), "?", [](std::string_view rest) {
        // Skips one whole UTF-8 character by its lead byte: 0xF0 starts with four one bits, so
        // four bytes become a single "?".
        return size_t(std::max(1, std::countl_one(uint8_t(rest[0]))));
    });
}

std::string FromGb2312(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    thread_local Converter converter("GB2312", "UTF-8");
    // An unassigned pair goes as a whole, or its second byte would pair up with the next character's first.
    return converter.Convert(bytes, "\uFFFD", [](std::string_view rest) -> size_t {
        // A lone lead byte at the end counts as 1. So does one before ASCII, which keeps the ASCII
        // character.
        return rest.size() > 1 && uint8_t(rest[0]) > 0xA0 && uint8_t(rest[1]) > 0xA0 ? 2 : 1;
    });
}

}  // namespace engine
