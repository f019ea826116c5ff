#include "src/services/util/texts.h"

#include "bindings/bindings.h"
#include "engine/base/digest.h"

using namespace GameHost;

using engine::LogLevel;

BINDINGS(lua) {
    lua.Static("GameHost.Util")
        .Function("Uid", &Util::Uid, {"uid"})
        .Function("md5", &engine::Md5Hex, {"source"})
        .Function("GetMD5", &engine::Md5Hex, {"str"})
        .Function("md5file", &Util::md5file, {"file"})
        .Function("GetFileText", &Util::GetFileText, {"path"})
        .Function("BaseToString", &Util::BaseToString, {"str"})
        .Function("StringCharSort", &Util::StringCharSort, {"str"})
        .Function("GetVersion", &Util::GetVersion, {"ver", "t"})
        .Function("GetVoiceData", &Util::GetVoiceData)
        .Function("SetVoiceData", &Util::SetVoiceData, {{"bs", ""}})
        .Function("Log", [](std::string_view str) { engine::Log(LogLevel::Info, str); }, {"str"})
        .Function("LogWarning", [](std::string_view str) { engine::Log(LogLevel::Warning, str); }, {"str"})
        .Function("LogError", [](std::string_view str) { engine::Log(LogLevel::Error, str); }, {"str"});
}
