#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Bytes that are not become U+FFFD wherever characters are counted or converted.

namespace engine {

/// Lower-cases the ASCII letters only, so that a file's name does not depend on the device's language.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty parts, so there is always at least one. An empty separator splits nothing.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// A decimal `int`, `int64_t`, `float` or `double`, with an optional sign and white space around it. Absent when the
/// text is anything else, out of range or not finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// The bytes of a text file as a text: without a byte-order mark, and valid UTF-8.
std::string DecodeText(std::string_view bytes);
std::string ValidUtf8(std::string_view bytes);
size_t CharacterCount(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
/// Joins surrogate pairs; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace engine
