#include "src/services/util/ui_layout.h"

#include "bindings/bindings.h"

using namespace engine;
using namespace GameHost;

BINDINGS(lua) {
    lua.Static("GameHost.Util")
        .Function("SetUIAnchor", [](SceneObject& obj) { obj.Require<UIRect>().Stretch(); }, {"obj"})
        .Function("SetUIAnchor", [](Transform& tra) { tra.Require<UIRect>()->Stretch(); }, {"tra"})
        .Function("SetUIWidthAndHeight", &Util::SetUIWidthAndHeight, {"obj", "width", "height"})
        .Function("SetTextAnchor", [](Text& text, TextAnchor achor) { text.SetAlignment(achor); }, {"text", "achor"})
        .Function("SetGridLayoutAnchor", &Util::SetGridLayoutAnchor, {"layout", "achor"})
        .Function("SetTMPTextAnchor", [](RichText& text, int achor) { text.SetRichAlignment(achor); },
                  {"text", "achor"})
        .Function("SetTMPTextShadeColor",
                  [](RichText& text, Color one, Color two) {
                      text.SetGradient({one, one, two, two});
                  },
                  {"text", "one", "two"})
        .Function("SetImageAlpha", &Util::SetImageAlpha, {"img", "value"})
        .Function("RefreshTextFont", &Util::RefreshTextFont, {"trans"})
        .Function("GetSizeToText", &Util::GetSizeToText, {"str", "text", "img", Unlimited("maxWidth")})
        .Function("GetSize", &Util::GetSize, {"text", "str", Unlimited("maxWidth")})
        .Function("SetContentSizeFitter", &Util::SetContentSizeFitter, {"contentSizeFitter", "dir", "fitMode"})
        .Function("GetContentSizeFitterPreferredSize", &Util::GetContentSizeFitterPreferredSize,
                  {"rect", "contentSizeFitter", "axis"})
        .Function("ForceRebuildLayoutImmediate", &Layout::Rebuild, {"layoutRoot"})
        .Function("ScreenPointToLocalPointInRectangle", &Util::ScreenPointToLocalPointInRectangle,
                  {"rect", "screenPoint", "cam"})
        .Function("ScenePosToUIPos", &Util::ScenePosToUIPos, {"sceneCamera", "uiCamera", "scenePos", "ui"});
}
