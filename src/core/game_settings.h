#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/font.h"

namespace GameHost {

/// The resource mode: where scripts and bundles are read from.
enum class E_DebugMode { Local_Resouece, Local_AB, StreamingAssets_AB, Server_AB };
ENGINE_ENUM(E_DebugMode, Local_Resouece, Local_AB, StreamingAssets_AB, Server_AB)

/// The build kind, which selects the resource server's folder.
enum class VersionType_Type { Invalid, Run_Android, Run_Android_Dev, Run_IOS, Run_IOS_Dev };
ENGINE_ENUM(VersionType_Type, Invalid, Run_Android, Run_Android_Dev, Run_IOS, Run_IOS_Dev)

/// The part of `GameMain` that the rest of the host reads; scripts see all of it as members of `GameMain`.
class GameSettings : public engine::Component {
public:
    static constexpr const char* AppName = "GameHost";
    static constexpr const char* AssetDir = "StreamingAssets";

    static inline int s_Version = 1;
    static inline int s_Res = 1;
    static inline int s_ClientVersion = 100010;
    static inline std::string WebUrl;  ///< The resource server's folder for this build, once `GameMain` has started.
    static inline bool initialize = false;
    static inline E_DebugMode DebugMode = E_DebugMode::Server_AB;
    static inline bool isObb = true;
    static inline engine::Ref<engine::Font> languageFont;

    /// `GameMain`, once it has started.
    static inline engine::Handle<GameSettings> Instance;

    std::vector<engine::Ref<engine::Font>> listFont;
    std::vector<engine::Ref<engine::SdfFont>> listTMPFont;

    void Describe(engine::Fields& fields) override { fields("listFont", listFont)("listTMPFont", listTMPFont); }

    static std::string FrameworkRoot();
    /// The resource server's folder for each build kind. Later changes of the client version do not reach it.
    static const std::array<std::string, 5>& VersionType_cdn();
};

}  // namespace GameHost
