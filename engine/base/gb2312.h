#pragma once

#include <string>
#include <string_view>

// Any thread may call these. They throw `Error` only on a system that lacks the encoding.

namespace engine {

/// A character that GB2312 lacks becomes "?".
std::string ToGb2312(std::string_view text);
/// Bytes that do not decode become U+FFFD.
std::string FromGb2312(std::string_view bytes);

}  // namespace engine
