/*
 * Connects labels and input fields to script functions: word ids become text or pictures, one
 * label shows a developer entry, and forbidden words are masked while typing. The functions are
 * looked up in `Awake`, before anything here calls them. Enabled replacers share one list, which
 * the manager walks to refresh them all. The masking is driven by the field's own change event,
 * and writes its result back into that field.
 */
#include "src/ui/text/words.h"

#include "engine/base/strings.h"
#include "src/core/script_route.h"

namespace GameHost {
namespace {

/// Absent, with one error, when the scripts have no such function.
template <class Signature>
engine::Callback<Signature> ScriptFunction(const engine::Component& user, const char* module, const char* name) {
    ScriptRoute* route = ScriptRoute::Find();
    // Without a route the result is a null reference, just as for an unknown function, so both end
    // in the same error.
    engine::ScriptRef function = route ? route->LuaGetFunction(module, name) : nullptr;
    if (!function) engine::LogError("\"{}\" needs the script function {}.{}", user.GetObject().Path(), module, name);
    return engine::Callback<Signature>(std::move(function));
}

}  // namespace

ENGINE_COMPONENT(WordClientReplace);
ENGINE_COMPONENT(Word_DeveloperList);
ENGINE_COMPONENT(InputFieldTool);

void WordClientReplace::Describe(engine::Fields& fields) {
    fields("id", id)("text", text)("textPro", textPro)("textPro3D", textPro3D)("wordType", wordType);
}

void WordClientReplace::Awake() {
    const std::pair<bool, WordType> kinds[] = {{GetComponent<engine::Text>(), WordType::Text},
                                               {GetComponent<engine::RichText>(), WordType::TMPText},
                                               {GetComponent<engine::Image>(), WordType::ArtFont},
                                               {GetComponent<engine::TextMesh>(), WordType::TextMesh},
                                               {GetComponent<engine::RichText3D>(), WordType::TMP3D}};
    // The order of the table decides when an object has several kinds: with a `Text` and an
    // `Image` it is `Text`. With none of them, `wordType` keeps its value and no script function
    // is looked up.
    const auto* present = std::find_if(std::begin(kinds), std::end(kinds), [](const auto& kind) { return kind.first; });
    if (present == std::end(kinds)) return;
    wordType = present->second;
    if (wordType == WordType::ArtFont) {
        luaFunc1 = ScriptFunction<void(engine::Image*, const std::string&)>(*this, "LanguageManager",
                                                                            "GetImageFontForWordRep");
    } else {
        luaFunc = ScriptFunction<std::optional<std::string>(const std::string&)>(*this, "LanguageManager",
                                                                                 "GetStringForWordRep");
    }
}

void WordClientReplace::OnEnable() {
    auto& all = WordClientReplaceManager::AllWords;
    if (std::find(all.begin(), all.end(), this) == all.end()) all.emplace_back(this);
    // A disabled replacer is not in the list and so misses the manager's refreshes; it catches up
    // here.
    Refresh();
}

void WordClientReplace::OnDisable() { std::erase(WordClientReplaceManager::AllWords, this); }

void WordClientReplace::SetText(std::string wordId, const engine::Callback<void()>& setEnd) {
    id = std::move(wordId);
    Refresh();
    // Called whether or not a label or a word was found.
    setEnd();
}

void WordClientReplace::Refresh() {
    switch (wordType) {
        case WordType::Text: return RefreshLabel(text);
        case WordType::TMPText: return RefreshLabel(textPro);
        case WordType::ArtFont: return RefreshPicture();
        // This kind has no field for a chosen label, so it is the one on its own object.
        case WordType::TextMesh: return RefreshLabel<engine::TextMesh>(nullptr);
        case WordType::TMP3D: return RefreshLabel(textPro3D);
    }
}

template <class Label>
void WordClientReplace::RefreshLabel(const engine::Handle<Label>& chosen) {
    const engine::Handle<Label> label = chosen ? chosen.Get() : GetComponent<Label>();
    if (!label || id.empty()) return engine::LogInfo("Not contain text!");
    // The label is tested again after the call, since the script may have destroyed it. When the
    // script returns no word, the label keeps its text.
    if (std::optional<std::string> word = luaFunc(id); word && label) label->SetText(std::move(*word));
}

void WordClientReplace::RefreshPicture() {
    const engine::Handle<engine::Image> image = GetComponent<engine::Image>();
    // Without an id, the sprite's name becomes the id and stays so: after "title" has been taken,
    // later refreshes ask for "title" whatever sprite is shown by then.
    if (image && image->GetSprite() && id.empty()) id = image->GetSprite()->name;
    if (!image || id.empty()) return engine::LogInfo("Not contain text!");
    if (!luaFunc1) return;
    luaFunc1(image.Get(), id);
    if (image) image->SetPreserveAspect(true);
}

void WordClientReplaceManager::Refresh() {
    // Walks a copy, because a refresh runs scripts that may enable or disable replacers and so
    // change `AllWords`. The handles are tested since one may be destroyed on the way.
    for (const engine::Handle<WordClientReplace>& replacer : std::vector(AllWords)) {
        if (replacer) replacer->Refresh();
    }
    OnRefresh();
}

void Word_DeveloperList::Awake() {
    const engine::Handle<engine::RichText> txt_Name = Require<engine::RichText>();
    const auto luaFunc = ScriptFunction<std::string(int)>(*this, "LanguageManager", "Get_DeveloperList");
    if (!luaFunc) return;
    std::string name = luaFunc(int_Id);
    txt_Name->SetText(std::move(name));
}

void InputFieldTool::Awake() {
    badWords = ScriptFunction<std::vector<std::string>()>(*this, "ConfigServers", "GetBadWordsDatas")();
    // An empty word would be found in every text.
    std::erase(badWords, "");
    // A long word has to be masked before a shorter one inside it: if "ab" went before "abc", the
    // text "abc" would become "**c" and the longer word would no longer be found. Words of equal
    // length keep the scripts' order.
    std::stable_sort(badWords.begin(), badWords.end(), [](const auto& a, const auto& b) {
        return engine::CharacterCount(a) > engine::CharacterCount(b);
    });
    if (!checkBadWord) return;

    fields_ = {GetComponent<engine::InputField>(), GetComponent<engine::RichInputField>()};
    for (const auto& field : fields_) {
        if (field) field->onValueChanged.Add(this, [this](const std::string& typed) { OnChanged(typed); });
    }
}

// Fills the stars with the characters kept from before, stores that as `originText`, and then
// masks what is newly forbidden. With "bad" on the list, "a bad" is shown as "a ***" and "bad" is
// kept; when "a ***" comes in, its three stars turn back into "bad" for `originText`.
void InputFieldTool::OnChanged(std::string typed) {
    std::u32string origin = engine::ToUtf32(typed);
    // With no star left, nothing masked remains, and old characters must not fill stars typed
    // later.
    if (origin.find(U'*') == std::u32string::npos) listbadWords.clear();
    size_t restored = 0;
    for (char32_t& character : origin) {
        // Stars beyond the kept characters are the player's own and stay stars.
        if (character == U'*' && restored < listbadWords.size()) character = listbadWords[restored++];
    }
    originText = engine::ToUtf8(origin);

    for (const std::string& word : badWords) {
        if (typed.find(word) == std::string::npos) continue;
        const std::u32string characters = engine::ToUtf32(word);
        listbadWords += characters;
        // One star for a character, not for a byte, because the loop above trades them one for
        // one.
        typed = engine::ReplaceAll(typed, word, std::string(characters.size(), '*'));
    }
    // A changed text comes through here once more, which is when `originText` gets the new word back.
    for (const auto& field : fields_) {
        if (field) field->SetText(typed);
    }
}

}  // namespace GameHost
