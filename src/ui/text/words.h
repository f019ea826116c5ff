#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/world_label.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/input_field.h"

namespace GameHost {

/// The kind of label that a replacer writes to; `ArtFont` is an image that shows a word as a picture.
enum class WordType { Text = 1, TMPText, ArtFont, TextMesh, TMP3D };
/// Another number refreshes nothing.
ENGINE_OPEN_ENUM(WordType, Text, TMPText, ArtFont, TextMesh, TMP3D)

/// Turns a word id into text of the current language, by asking the script module "LanguageManager".
class WordClientReplace final : public engine::Component {
public:
    std::string id;
    // Labels to write to in place of the one on its own object.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RichText> textPro;
    engine::Handle<engine::RichText3D> textPro3D;
    WordType wordType = WordType::Text;  ///< Follows what is on its object.

    void SetText(std::string wordId, const engine::Callback<void()>& setEnd = {});
    void Refresh();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Label>
    void RefreshLabel(const engine::Handle<Label>& chosen);
    void RefreshPicture();

    engine::Callback<std::optional<std::string>(const std::string&)> luaFunc;
    engine::Callback<void(engine::Image*, const std::string&)> luaFunc1;
};

struct WordClientReplaceManager {
    /// The replacers that are enabled, in the order they were.
    static inline std::vector<engine::Handle<WordClientReplace>> AllWords;
    static inline engine::Event<> OnRefresh;

    /// Refreshes them all, and then raises the event.
    static void Refresh();
};

/// Shows one numbered entry of the scripts' list of developers, once.
class Word_DeveloperList final : public engine::Component {
public:
    int int_Id = 0;

    void Describe(engine::Fields& fields) override { fields("int_Id", int_Id); }

private:
    void Awake() override;
};

/// Masks the scripts' forbidden words with stars as the player types. The list is read once.
class InputFieldTool final : public engine::Component {
public:
    bool checkBadWord = true;
    std::string originText;  ///< The text with the masked characters put back.

    void Describe(engine::Fields& fields) override { fields("checkBadWord", checkBadWord)("originText", originText); }

private:
    void Awake() override;
    void OnChanged(std::string typed);

    std::vector<engine::Handle<engine::TextField>> fields_;
    std::vector<std::string> badWords;  ///< The longest first.
    std::u32string listbadWords;        ///< The characters that stars stand for, in the order they were masked.
};

}  // namespace GameHost
