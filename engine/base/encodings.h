#pragma once

#include <string>
#include <string_view>

// Any thread may call these. What does not decode becomes U+FFFD: a byte that cannot begin a character by itself, and
// a character that is cut short or unassigned as a whole, so that no byte of the next one is lost.

namespace engine {

/// A character that GB2312 lacks becomes "?". Throws `Error` only on a system that lacks the encoding.
std::string ToGb2312(std::string_view text);
std::string FromGb2312(std::string_view bytes);

/// From a charset by any of its names ("gb2312", "GBK", "GB18030", "ISO-8859-1", "UTF-8"; the case does not matter)
/// into UTF-8. Throws `Error` for one that this system does not know.
std::string FromCharset(std::string_view bytes, std::string_view charset);

}  // namespace engine
