/*
 * Reads a label's text into one styled entry for each character, obeying the tags on the way.
 * ReadMarkup finds what may be a tag, Tag splits it into names and values, and OpenTags changes
 * the current style or refuses it. A refused tag is shown as plain text. The characters of an
 * obeyed tag stay in the result marked as markup, so that positions in the result match those in
 * the text.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Counts both brackets. A '<' with no '>' within this many characters is plain text, which also
// bounds the search at each '<'.
constexpr size_t kLongestTag = 128;
constexpr char32_t kObjectCharacter = 0xFFFC;

// Names are matched in any case, so "Red" becomes "#f00". Anything else must be a colour that
// Color::Parse can read.
std::optional<Color> ReadColor(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000"},     {"blue", "#00f"},    {"brown", "#a52a2a"},  {"cyan", "#0ff"},    {"gray", "#808080"},
        {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#0f0"},      {"magenta", "#f0f"}, {"orange", "#ffa500"},
        {"purple", "#800080"}, {"red", "#f00"},     {"silver", "#c0c0c0"}, {"white", "#fff"},   {"yellow", "#ff0"}};
    const std::string lower = ToLower(value);
    for (auto [name, digits] : kNames) {
        if (name == lower) return Color::Parse(digits);
    }
    return Color::Parse(value);
}

/// "20", "+4", "-4" or "150%".
std::optional<float> ReadSize(std::string_view value, float base) {
    // Subtracting the flag drops the percent sign from the number. With a base of 20, "150%" gives
    // 30, "-4" gives 16, and "-30" would give -10 and is clamped to 0.
    const bool percent = value.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number) return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::clamp(percent ? base * *number / 100 : *number + (relative ? base : 0), 0.f, TextStyle::kLargestSize);
}

/// `<name=value other=value>`; a value may be in quotes.
class Tag {
public:
    // Each pass reads a key and perhaps its value: sprite="icons" index=3 becomes (sprite, icons)
    // and (index, 3). Keys are put in lower case, values are kept as written.
    explicit Tag(std::string_view inner) {
        while (!inner.empty()) {
            std::string key = ToLower(Take(inner, "= ")), value;
            // Without a closing quote the next branch applies, and the opening quote stays part of
            // a value that ends at a space.
            if (inner.starts_with("=\"") && inner.find('"', 2) != inner.npos) {
                inner.remove_prefix(2);
                value = Take(inner, "\"");
                inner.remove_prefix(1);
            } else if (inner.starts_with('=')) {
                inner.remove_prefix(1);
                value = Take(inner, " ");
            }
            members_.emplace_back(std::move(key), std::move(value));
            // Skips just one space, so a second one yields a member with an empty key, and the tag
            // is no longer bare.
            if (inner.starts_with(' ')) inner.remove_prefix(1);
        }
        // "<>" has nothing inside, but Name and Argument rely on a first member.
        if (members_.empty()) members_.emplace_back();
    }

    const std::string& Name() const { return members_.front().first; }
    const std::string& Argument() const { return members_.front().second; }
    bool IsBare() const { return members_.size() == 1 && Argument().empty(); }
    // The name must be given in lower case, as keys are stored that way. The first match wins, and
    // a missing member reads as empty.
    std::string Member(std::string_view name) const {
        for (const auto& [key, value] : members_) {
            if (key == name) return value;
        }
        return "";
    }

private:
    // Stops before the first of the stop characters, which is left in the text, or takes
    // everything if there is none.
    static std::string_view Take(std::string_view& text, std::string_view stops) {
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return taken;
    }

    std::vector<std::pair<std::string, std::string>> members_;
};

/// The tags that are open. Each kind nests by itself, and one that is never closed lasts to the end.
class OpenTags {
public:
    // The label's own style lies at the bottom of each stack and is never popped, so back() is
    // always valid. The single colour starts absent, which means that no tag has set one.
    OpenTags(const TextStyle& style, const Typeface& typeface)
        : style_(style),
          rich_(typeface.IsDistanceField()),
          bold_{style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic},
          italic_{style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic},
          sizes_{style.fontSize},
          colors_(1),
          faces_{typeface.Face().get()} {}

    StyledCharacter Styled(char32_t code, bool isMarkup) const {
        return {code, isMarkup, bold_.back(), italic_.back(), sizes_.back(), colors_.back(), faces_.back()};
    }

    /// Obeys a tag, and gives what its first character becomes. Absent for what is no tag.
    std::optional<StyledCharacter> Apply(const Tag& tag) {
        // A line break or a picture opens nothing. Its first character stands for what is shown,
        // while the rest of the tag is hidden as markup.
        if (rich_ && tag.Name() == "br") return Styled('\n', false);
        if (rich_ && tag.Name() == "sprite") return Picture(tag);
        if (!Open(tag) && !Close(tag.Name())) return std::nullopt;
        return Styled('<', true);
    }

private:
    // False means that the tag is unknown or its value unreadable, and then no stack has changed.
    // "<b=1>" is refused because it is not bare.
    bool Open(const Tag& tag) {
        const std::string& name = tag.Name();
        if (name == "b") return tag.IsBare() && Push(bold_, true);
        if (name == "i") return tag.IsBare() && Push(italic_, true);
        if (name == "color" || (rich_ && name.starts_with('#'))) {
            const auto color = ReadColor(name == "color" ? tag.Argument() : name);
            return color && Push(colors_, color);
        }
        if (name == "size") {
            // Relative sizes start from the label's own size, not from an enclosing tag: in a
            // label of 20, "+4" gives 24 even inside "<size=40>".
            const auto size = ReadSize(tag.Argument(), style_.fontSize);
            return size && Push(sizes_, *size);
        }
        const SdfFont* font = rich_ && name == "font" ? Fonts::Get().FindFont(tag.Argument()) : nullptr;
        return font && Push(faces_, font->Face().get());
    }

    bool Close(const std::string& name) {
        if (name == "/b") return Pop(bold_);
        if (name == "/i") return Pop(italic_);
        // Also closes a colour opened by the short "#" form, since both use the same stack.
        if (name == "/color") return Pop(colors_);
        if (name == "/size") return Pop(sizes_);
        return rich_ && name == "/font" && Pop(faces_);
    }

    // A number or nothing after "sprite" means the label's own sheet, and any other argument names
    // a registered one. So "sprite=3" is picture 3 of the label's sheet, and "sprite=icons
    // index=2" is picture 2 of "icons".
    std::optional<StyledCharacter> Picture(const Tag& tag) const {
        std::optional<int> index = ParseNumber<int>(tag.Argument());
        const bool ownAsset = index || tag.Argument().empty();
        const TextSpriteAsset* sprites = ownAsset ? style_.spriteAsset.Get() : Fonts::Get().FindSprites(tag.Argument());
        if (!sprites || !sprites->GetTexture()) return std::nullopt;

        const auto& pictures = sprites->Pictures();
        if (!index) index = ParseNumber<int>(tag.Member("index"));
        if (!index) {
            const std::string name = tag.Member("name");
            // An unknown name gives the number of pictures, which the range test below refuses.
            index = int(std::find_if(pictures.begin(), pictures.end(), [&](auto& each) { return each.name == name; }) -
                        pictures.begin());
        }
        if (*index < 0 || *index >= int(pictures.size())) return std::nullopt;
        StyledCharacter character = Styled(kObjectCharacter, false);
        character.sprites = sprites;
        character.glyph = uint32_t(*index);
        return character;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, T value) {
        stack.push_back(value);
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // True even when nothing was open, so a stray closing tag is hidden rather than shown.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    const TextStyle& style_;
    bool rich_;
    std::vector<bool> bold_, italic_;
    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_;
    std::vector<FontFace*> faces_;
};

}  // namespace

// Each pass adds as many entries as it reads characters, so the size of the result is also the
// place in the text. For "a<b>c" the passes add 1, 3 and 1 entries, and only the c is visibly
// bold.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextStyle& style, const Typeface& typeface) {
    const std::u32string codes = ToUtf32(text);
    OpenTags tags(style, typeface);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    while (characters.size() < codes.size()) {
        const auto ahead = std::u32string_view(codes).substr(characters.size(), kLongestTag);
        // A second '<' ends the search, so in "1 < 2 <b>" the first one is plain and the tag is
        // still found.
        const size_t end = style.richText && ahead[0] == '<' ? ahead.find_first_of(U"<>", 1) : ahead.npos;
        const bool closed = end != ahead.npos && ahead[end] == '>';
        if (const auto first = closed ? tags.Apply(Tag(ToUtf8(ahead.substr(1, end - 1)))) : std::nullopt) {
            characters.push_back(*first);
            // Covers the rest of the tag with its '>': for "<b>", end is 2 and the two characters
            // are "b>". They already carry the style that the tag has set.
            for (char32_t code : ahead.substr(1, end)) characters.push_back(tags.Styled(code, true));
        } else {
            characters.push_back(tags.Styled(ahead[0], false));
        }
    }
    return characters;
}

}  // namespace engine
