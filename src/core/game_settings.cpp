/*
 * Names the framework's folder and builds the resource server's folders, which are put together on
 * the first request and then shared.
 */
#include "src/core/game_settings.h"

#include "engine/device/application.h"
#include "engine/http/http_client.h"

namespace GameHost {

std::string GameSettings::FrameworkRoot() { return engine::Application::Get().DataPath() + '/' + AppName; }

const std::array<std::string, 5>& GameSettings::VersionType_cdn() {
    static const std::array<std::string, 5> folders = [] {
        const auto root = engine::Application::Get().Setting<std::string>("serverRoot", "https://localhost");
        // Scripts come from there.
        if (!engine::IsSecureUrl(root)) throw engine::Error("serverRoot must be https, or http to a loopback host");
        const auto folder = [&](const char* platform, const char* kind) {
            return fmt::format("{}/tesvok_res/{}_{}{}/", root, platform, s_ClientVersion, kind);
        };
        // In the order of `VersionType_Type`, whose value is the index: with client version
        // 100010, index 2 ends in "run_android_100010_dev/".
        return std::array<std::string, 5>{"Invalid", folder("run_android", ""), folder("run_android", "_dev"),
                                          folder("res_ios", ""), folder("res_ios", "_dev")};
    }();
    return folders;
}

}  // namespace GameHost
