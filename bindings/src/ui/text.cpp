#include "bindings/bindings.h"
#include "src/ui/text/label_tools.h"
#include "src/ui/text/super_link_text.h"
#include "src/ui/text/words.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<WordClientReplace, Component>(
           "WordClientReplace",
           "Writes the text of a word id, in the present language, into the label on its object: the script "
           "function LanguageManager.GetStringForWordRep(id) gives it. On an image it calls "
           "LanguageManager.GetImageFontForWordRep(image, id), which sets the picture, and then keeps the picture's "
           "aspect. It refreshes whenever it is enabled, and is listed in `WordClientReplaceManager.AllWords` while "
           "it is. A missing script function is logged as an error when the component is created.")
        .Method("SetText", &WordClientReplace::SetText, {"id", "setEnd"},
                "Sets the word id and refreshes, then calls `setEnd` when it is given, also when the lookup gave nil.")
        .Method("Refresh", &WordClientReplace::Refresh, {},
                "Reads the text again; nil from the script leaves the label as it is. An empty id, or no label, logs "
                "\"Not contain text!\". On an image with an empty id the picture's name becomes the id, for good.");

    lua.Static("GameHost.WordClientReplaceManager",
               "The word replacers that are enabled, to refresh them all at once, as after a change of language.")
        .Function("Refresh", &WordClientReplaceManager::Refresh, {},
                  "Refreshes every listed replacer in order, then raises `OnRefresh`.")
        .StaticField("AllWords", &WordClientReplaceManager::AllWords,
                     "The enabled replacers, each once, in the order in which they were enabled.")
        .ReadOnlyStaticField("OnRefresh", &WordClientReplaceManager::OnRefresh,
                             "Raised, without arguments, after each `Refresh`.");

    lua.Class<InputFieldTool, Component>(
           "InputFieldTool",
           "Masks forbidden words with one star a character as the player types into the input fields on its object. "
           "The words are what the script function ConfigServers.GetBadWordsDatas() returns when the component is "
           "created (a list of texts; empty ones are ignored). Longer words are masked first, words of one length in "
           "the list's order. A missing script function is logged as an error, and nothing is masked.")
        .Field("originText", &InputFieldTool::originText,
               "The text as typed, with the masked characters put back in the order they were masked; a star that "
               "the player types takes the next one while any are left. A word that comes twice in one change (a "
               "paste) is put back once.");

    lua.Class<SuperLinkText, engine::Text>("SuperLinkText",
                                           "A plain label that shows each `<a href=NAME>label</a>` as a blue label, "
                                           "and reports NAME when that is clicked. A NAME that holds a space, a line "
                                           "break or \">\" leaves the mark-up as plain text.")
        .Field("onHrefClick", &SuperLinkText::onHrefClick,
               "Raised with the link's NAME when a click falls on its label, on any of its lines.")
        .Property("GetSuperLinkInfo", &SuperLinkText::GetSuperLinkInfo,
                  "The label's text as it was set, mark-up included.");

    lua.Class<DigitalScroll, Component>("DigitalScroll",
                                        "Counts the number in the plain label on its object from one value to another.")
        .Method("SetInfo", &DigitalScroll::SetInfo, {"start", "target", "sTime", "dTime", "nF"},
                "Shows `start` at once, waits `dTime` seconds, then counts to `target` over `sTime` seconds and ends "
                "on it exactly; with `sTime` 0 or less it goes there in one step. The number is shown whole, cut "
                "toward 0, through the format `nF`, in which \"{0}\" stands for it; \"{0:N0}\" groups thousands, and "
                "\"{0:D3}\" or \"{0:000}\" fills with zeros. Another placeholder is an error. A count restarted while "
                "it runs keeps "
                "the time that it has waited. The count is kept in double precision, so a slow one does not stall.");
}
