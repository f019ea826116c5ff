#pragma once

#include <string>
#include <string_view>

namespace GameHost::Util {

/// What follows the last "_", or all of it.
std::string Uid(std::string_view uid);

/// Throws `Error` for a file that cannot be read, as `GetFileText` does.
std::string md5file(const std::string& file);
std::string GetFileText(const std::string& path);

/// Decodes the Base64 between the first character and the last. Throws `Error` when that is none.
std::string BaseToString(std::string_view str);
/// From the highest character to the lowest, each by its first UTF-16 unit.
std::string StringCharSort(std::string_view str);

inline std::string GetVersion(std::string_view /*ver*/, int /*t*/) { return "当前没有版本号可以获取"; }

// With these two, scripts try out sending bytes: one makes random ones, and both log the ends and the length.
std::string GetVoiceData();
void SetVoiceData(std::string_view bs);

}  // namespace GameHost::Util
