#include "bindings/bindings.h"
#include "src/ui/text/label_tools.h"
#include "src/ui/text/super_link_text.h"
#include "src/ui/text/words.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<WordClientReplace, Component>("WordClientReplace")
        .Method("SetText", &WordClientReplace::SetText, {"id", "setEnd"})
        .Method("Refresh", &WordClientReplace::Refresh);

    lua.Static("GameHost.WordClientReplaceManager")
        .Function("Refresh", &WordClientReplaceManager::Refresh)
        .StaticField("AllWords", &WordClientReplaceManager::AllWords)
        .ReadOnlyStaticField("OnRefresh", &WordClientReplaceManager::OnRefresh);

    lua.Class<InputFieldTool, Component>("InputFieldTool").Field("originText", &InputFieldTool::originText);

    lua.Class<SuperLinkText, engine::Text>("SuperLinkText")
        .Field("onHrefClick", &SuperLinkText::onHrefClick)
        .Property("GetSuperLinkInfo", &SuperLinkText::GetSuperLinkInfo);

    lua.Class<DigitalScroll, Component>("DigitalScroll")
        .Method("SetInfo", &DigitalScroll::SetInfo, {"start", "target", "sTime", "dTime", "nF"});
}
