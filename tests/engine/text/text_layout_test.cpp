/*
 * Lays out short strings with the default font and checks where lines break, what markup does to
 * widths, which quads come out, and that a mesh built early still shows its glyph after the atlas
 * has changed. The tests make their layouts with `Plain`, which reads the fixture's `style` at
 * that moment, so a change to `style` counts for the layouts made after it.
 */
#include "engine/text/text_layout.h"

#include "engine/base/strings.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

// A Chinese character is as wide as its font size.
class TextLayoutTest : public harness::HostTest {
protected:
    void SetUp() override {
        Start();
        style.fontSize = 20;
    }
    TextLayout Plain(std::string_view text, Rect box = {0, 0, 1000, 100}) {
        return {text, style, Fonts::Get().Default(), box};
    }

    TextStyle style;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // The box is 60 wide and the font size 20, so three Chinese characters fill a line. In "一二三。四"
    // the full stop may not begin a line, so 三 moves down with it.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五", "一二三|四五"}, {"一二三。四", "一二|三。四"},
        {"一二（三）", "一二|（三）"}, {"one   two", "one   |two"},
        {"一word", "一|word"},         {"WWWW", "WWW|W"},
        {"一\n\n二", "一\n|\n|二"},    {"一<b></b>二三", "一<b></b>二三"},
    };
    for (auto [text, expected] : cases) {
        const TextLayout layout = Plain(text, {0, 0, 60, 100});
        std::u32string lines;
        int index = 0;
        for (char32_t code : ToUtf32(text)) {
            if (index > 0 && layout.Caret(index).y != layout.Caret(index - 1).y) lines += '|';
            lines += code;
            ++index;
        }
        EXPECT_EQ(ToUtf8(lines), expected);
    }
}

TEST_F(TextLayoutTest, ObeysMarkupAndShowsWhatIsNone) {
    // Relative sizes count from the style's 20: 50% gives 10, +10 gives 30 even inside the 50%,
    // and the inner closing tag returns to 10, so the second width is 10 + 30 + 10 = 50.
    const std::pair<const char*, float> widths[] = {
        {"<size=40>一</size>二", 60}, {"<size=50%>一<size=+10>二</size>三", 50}, {"<color=\"red\">一</color>", 20}};
    for (auto [text, width] : widths) EXPECT_EQ(Plain(text).Size().x, width) << text;

    for (const char* text : {"<>", "<b", "<color=none>", "<size=x>", "<a href=1>", "<sprite=0>", "< = \">", "a<b c>"}) {
        style.richText = true;
        const float width = Plain(text).Size().x;
        style.richText = false;
        EXPECT_EQ(width, Plain(text).Size().x) << text;
    }
}

TEST_F(TextLayoutTest, GivesEveryCharacterOfAPlainTextFourVertices) {
    const std::string text = "一 <color=blue>二</color>\n三";
    const auto vertices = Plain(text).BuildQuads({1, 1, 1, 0.5f}, 1).vertices;
    ASSERT_EQ(vertices.size(), 4 * CharacterCount(text));
    // Character 2 is the `<` of the tag. Its opposite corners coincide, so it draws nothing but
    // still takes four vertices, which keeps 二, at index 14, at vertex 4 * 14.
    EXPECT_EQ(vertices[4 * 2].position, vertices[4 * 2 + 2].position);
    EXPECT_EQ(vertices[4 * 14].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(vertices.back().color, (Color{1, 1, 1, 0.5f}));

    style.truncate = true;
    // Two characters fill a line of 40 and only two lines fit into 50, so the fifth character gets
    // no quad.
    EXPECT_EQ(Plain("一二三四五", {0, 0, 40, 50}).BuildQuads({}, 1).vertices.size(), 4u * 4);
}

TEST_F(TextLayoutTest, AMeshOutlivesTheGrowingAndClearingOfItsAtlas) {
    const auto ink = [](const TextQuads& quads) {
        const glm::ivec2 from(quads.vertices[3].uv * quads.texture->Size()),
            to(quads.vertices[1].uv * quads.texture->Size());
        float sum = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) sum += quads.texture->GetPixel(x, y).a;
        }
        return sum;
    };
    const TextQuads early = Plain("武").BuildQuads({}, 1);
    const float expected = ink(early);
    EXPECT_GT(expected, 50);

    std::u32string many;
    for (char32_t code = 0x4E00; code < 0x4E00 + 600; ++code) many += code;
    Plain(ToUtf8(many.substr(0, 30))).BuildQuads({}, 10);
    EXPECT_EQ(ink(Plain("武").BuildQuads({}, 1)), expected);
    GlyphAtlas& atlas = Fonts::Get().Default().Atlas();
    const int grown = atlas.Side();
    EXPECT_GT(grown, early.texture->Width());
    atlas.Clear();
    EXPECT_EQ(atlas.Side(), grown);

    // Together these are more than the largest atlas holds.
    for (size_t first = 0; first < many.size(); first += 200) Plain(ToUtf8(many.substr(first, 200))).BuildQuads({}, 12);
    EXPECT_LT(atlas.Count(), 600);
    EXPECT_EQ(ink(Plain("武").BuildQuads({}, 1)), expected);
    // `ink` reads from the texture that the mesh itself holds, so the old coordinates must still
    // find the old pixels there.
    EXPECT_EQ(ink(early), expected);
}

}  // namespace
}  // namespace engine
