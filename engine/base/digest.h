#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// The MD5 digest as 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is passed over. Absent when the rest is not standard, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
