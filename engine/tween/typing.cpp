// Typed-out text: the `TweenText` of motions.h.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/tween/motions.h"

namespace engine {
namespace {

/// A text as its visible characters and the tags between them.
class MarkedText {
public:
    // Works on whole code points, so a character of several bytes is never cut.
    MarkedText(std::string_view text, bool richText) {
        const std::u32string all = ToUtf32(text);
        for (size_t i = 0; i < all.size(); ++i) {
            const size_t close = richText && all[i] == U'<' ? all.find_first_of(U"<>", i + 1) : all.npos;
            // A `<` opens a tag only if the next angle bracket is a `>` and a letter, `/` or `#`
            // follows. "a<b>c" shows "ac" with a tag at 1, while the sign in "1 < 2" stays
            // visible.
            if (close == all.npos || all[close] != U'>' || !BeginsTag(all[i + 1])) {
                visible_ += all[i];
                continue;
            }
            AddTag(all.substr(i, close + 1 - i));
            i = close;
        }
    }

    size_t Size() const { return visible_.size(); }

    /// The characters from `first` up to `last`, inside the tags that apply to them.
    std::u32string Slice(size_t first, size_t last) const {
        // "a<b>bc</b>d" has the visible characters "abcd", and its pair encloses 1 up to 3. The
        // slice 0 to 2 gives "a<b>b</b>", with the closing tag pulled in to the end; 2 to 4 gives
        // "<b>c</b>d", with the opening one pushed up to the start. Tags are stored in text order,
        // so the clamped places never go back.
        std::u32string slice;
        if (first >= last) return slice;
        size_t done = first;
        for (const Tag& tag : tags_) {
            if (tag.end <= first || tag.begin >= last || (!tag.paired && tag.at < first)) continue;
            const size_t at = std::clamp(tag.at, first, last);
            slice += visible_.substr(done, at - done) + tag.text;
            done = at;
        }
        return slice + visible_.substr(done, last - done);
    }

private:
    struct Tag {
        std::u32string text;
        // How many visible characters come before it.
        size_t at;
        size_t begin, end;  ///< The characters that its pair encloses.
        bool paired = false;
    };

    static bool BeginsTag(char32_t c) {
        return c == U'/' || c == U'#' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }

    void AddTag(std::u32string text) {
        // Until it finds a partner, a tag belongs to the one character after it and appears only
        // in slices that hold that character.
        Tag tag{std::move(text), Size(), Size(), Size() + 1};
        if (tag.text[1] != U'/') {
            open_.push_back(tags_.size());
        } else {
            const std::u32string name = tag.text.substr(2, tag.text.size() - 3);
            // Searches from the innermost open tag. "<size=20>" is compared as "size", and a tag
            // that begins with `#` is closed by "</color>".
            const auto match = std::find_if(open_.rbegin(), open_.rend(), [&](size_t index) {
                const std::u32string& opener = tags_[index].text;
                return opener[1] == U'#' ? name == U"color"
                                         : opener.substr(1, opener.find_first_of(U"= >") - 1) == name;
            });
            if (match != open_.rend()) {
                Tag& opener = tags_[*match];
                tag.begin = opener.begin;
                tag.end = opener.end = Size();
                tag.paired = opener.paired = true;
                // `base()` points one past the match, hence `prev`. Tags opened in between stay
                // open, so pairs that overlap still find each other.
                open_.erase(std::prev(match.base()));
            }
        }
        tags_.push_back(std::move(tag));
    }

    std::u32string visible_;
    std::vector<Tag> tags_;
    // Indices into `tags_` of the openers still unclosed; pointers would break as that list grows.
    std::vector<size_t> open_;
};

std::u32string ScrambleAlphabet(const TypingOptions& options) {
    const std::u32string upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower = U"abcdefghijklmnopqrstuvwxyz";
    const std::u32string numerals = U"0123456789";
    switch (options.scramble) {
        // Empty, which tells `TweenText` to keep the rest of the old text instead.
        case ScrambleMode::None: return {};
        case ScrambleMode::Uppercase: return upper;
        case ScrambleMode::Lowercase: return lower;
        case ScrambleMode::Numerals: return numerals;
        case ScrambleMode::Custom:
            if (!options.scrambleCharacters.empty()) return ToUtf32(options.scrambleCharacters);
            break;
        case ScrambleMode::All: break;
    }
    return upper + lower + numerals;
}

}  // namespace

Tween& TweenText(Object* target, std::function<std::string()> get, std::function<void(const std::string&)> set,
                 std::string end, float duration, TypingOptions options) {
    return Tween::Start(target, duration, [=]() -> Tween::Show {
        const std::string start = get();
        const MarkedText before(start, options.richText), after(end, options.richText);
        const std::u32string alphabet = ScrambleAlphabet(options);
        return [=](float t, float) {
            // The ends get the strings untouched by the parsing. This also catches an ease that
            // overshoots, for which the counts below would leave the text.
            if (t <= 0 || t >= 1) return set(t <= 0 ? start : end);
            const auto part = [t](size_t count) { return size_t(std::lround(t * float(count))); };
            const size_t typed = part(after.Size());
            std::u32string text = after.Slice(0, typed);
            // Typing "Hi" over "Hello!" at 0.5 takes 1 new character and drops 3 old ones, which
            // gives "Hlo!".
            if (alphabet.empty()) {
                // A longer old text is used up faster, so that none of it is left at the end.
                text += before.Slice(std::max(typed, part(before.Size())), before.Size());
            } else {
                // Drawn anew at every step, one for each visible character to come, so the visible
                // length is that of the finished text.
                for (size_t i = typed; i < after.Size(); ++i) {
                    text += alphabet[size_t(Random::Int(0, int(alphabet.size())))];
                }
            }
            set(ToUtf8(text));
        };
    });
}

}  // namespace engine
