#pragma once

namespace GameHost {

/// Fixed values of the older controllers. Only `gameName` is read.
struct GameConfig {
    static constexpr const char* gameName = "Mirelake";
    static constexpr bool isDebug = true;
    static constexpr bool LuaEncode = false;
    static constexpr bool LuaDebugMode = false;
    static constexpr const char* updateUrl_Android = "http://updates.local/wuz/android/";
    static constexpr const char* updateUrl_IOS = "http://updates.local/wuz/ios/";
};

}  // namespace GameHost
