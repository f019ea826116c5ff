/*
 * Cuts, searches and parses texts and converts them between UTF-8, UTF-16 and UTF-32. The decoding
 * functions first pass their input through ValidUtf8, because the unchecked converters behind them
 * do not validate. UTF-16 goes to UTF-8 by way of UTF-32, so invalid characters are replaced in
 * one place.
 */
#include "engine/base/strings.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace engine {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. The search goes on behind each match and never
    // looks into `to`: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator is a part even when it is empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and
    // fails below, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must reach the end, so "12px" is refused. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(number))) return std::nullopt;
    return number;
}

// The template's body is in this file, so each number type that callers use needs a line here to
// link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string DecodeText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return ValidUtf8(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

std::string ValidUtf8(std::string_view bytes) {
    if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
    std::string text;
    utf8::unchecked::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

// Counts code points, not what a reader sees as one character: an "e" with a combining accent
// counts as 2.
size_t CharacterCount(std::string_view text) { return ToUtf32(text).size(); }

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        // Surrogates and values above U+10FFFF have no UTF-8 form, and the unchecked append would
        // not refuse them.
        const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        utf8::unchecked::append(valid ? character : 0xFFFD, std::back_inserter(bytes));
    }
    return bytes;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // A high and a low half carry ten bits each: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The increment skips the low half.
        if ((character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        // A lone surrogate passes through as it is; the UTF-32 overload replaces it.
        characters.push_back(character);
    }
    return ToUtf8(characters);
}

}  // namespace engine
