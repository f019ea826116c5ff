/*
 * Adds text, digest, file and logging helpers to the script class `GameHost.Util`. Most entries
 * point straight at a native function, while the log entries go through small lambdas to
 * `engine::Log`. Failures differ by entry: an unreadable file or bad Base64 raises an error, but
 * `LogError` merely writes a line and lets the script run on.
 */
#include "src/services/util/texts.h"

#include "bindings/bindings.h"
#include "engine/base/digest.h"

using namespace GameHost;

using engine::LogLevel;

// `engine::Log` takes the level first, so the lambdas fix it and leave scripts to pass the text
// alone. `md5` and `GetMD5` share one native function, so a change to `engine::Md5Hex` reaches
// both names.
BINDINGS(lua) {
    // `Uid` turns "item_12_7" into "7" and leaves "item" whole. `BaseToString` drops one character
    // at each end unseen, so "[SGk=]" gives "Hi". `StringCharSort` turns "bca" into "cba"; U+1F600
    // sorts below U+FF21, since its first unit is D83D.
    lua.Static("GameHost.Util")
        .Function("Uid", &Util::Uid, {"uid"}, "What follows the last \"_\" of `uid`, or all of it when it has none.")
        .Function("md5", &engine::Md5Hex, {"source"}, "The MD5 of the bytes, in lowercase hexadecimal.")
        .Function("GetMD5", &engine::Md5Hex, {"str"}, "The same as `md5`.")
        .Function("md5file", &Util::md5file, {"file"},
                  "The MD5 of the file's bytes, in lowercase hexadecimal; a file that cannot be read is an error "
                  "(\"md5file() fail, ...\").")
        .Function("GetFileText", &Util::GetFileText, {"path"},
                  "The text of the file, without a byte-order mark and with bytes that are not UTF-8 as U+FFFD. A file "
                  "that cannot be read is an error.")
        .Function("BaseToString", &Util::BaseToString, {"str"},
                  "Decodes the Base64 between the first character of `str` and its last, which are dropped, and gives "
                  "it as text (bytes that are not UTF-8 as U+FFFD). A text shorter than two characters, or one that is "
                  "no Base64 inside, is an error.")
        .Function("StringCharSort", &Util::StringCharSort, {"str"},
                  "The characters of `str` from the highest to the lowest, each ordered by its first UTF-16 unit. A "
                  "character beyond U+FFFF stays whole, never split into its surrogates.")
        .Function("GetVersion", &Util::GetVersion, {"ver", "t"},
                  "Always the fixed text \"当前没有版本号可以获取\" (there is no version to get).")
        .Function("GetVoiceData", &Util::GetVoiceData, {},
                  "10,000 to 39,999 random bytes, for trying out sending; their first and last bytes and their length "
                  "are logged.")
        .Function("SetVoiceData", &Util::SetVoiceData, {{"bs", ""}},
                  "Logs the first and last bytes of `bs` and its length, and keeps nothing.")
        .Function(
            "Log", [](std::string_view str) { engine::Log(LogLevel::Info, str); }, {"str"},
            "Writes `str` to the host's log, on standard error, at the level info.")
        .Function(
            "LogWarning", [](std::string_view str) { engine::Log(LogLevel::Warning, str); }, {"str"},
            "Writes `str` to the host's log at the level warning.")
        .Function(
            "LogError", [](std::string_view str) { engine::Log(LogLevel::Error, str); }, {"str"},
            "Writes `str` to the host's log at the level error; it raises nothing.");
}
