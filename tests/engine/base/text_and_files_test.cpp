#include <gtest/gtest.h>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/values/value.h"

namespace engine {
namespace {

TEST(Strings, BytesThatAreNoUtf8BecomeReplacementCharacters) {
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF武\xFF林\xE6\xAD"), "武\uFFFD林\uFFFD");
    EXPECT_EQ(CharacterCount("a武😀"), 3u);
    EXPECT_EQ(ToUtf8(ToUtf16("a😀") + char16_t(0xD800)), "a😀\uFFFD");
}

TEST(Digest, Base64IsStrictAboutPadding) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", ""}, {"Zg==", "f"}, {"Zm8=", "fo"}, {"Zm9v\r\nYg==", "foob"}, {"Zg=", {}}, {"Z===", {}}, {"Zg==Zg==", {}}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(FromBase64(text), bytes) << text;
}

TEST(Files, APathMustStayInsideItsFolder) {
    for (const char* path : {"", "a", "a/b..c/", "..a"}) EXPECT_TRUE(StaysInsideFolder(path)) << path;
    for (const char* path : {"/a", "..", "a/../b", "a\\..\\b", "a/.."}) EXPECT_FALSE(StaysInsideFolder(path)) << path;
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // z takes x to y, x takes y to z, and y takes z to x.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 200, 0), Vec3(90, 45, 0), Vec3(0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Json, RefusesWhatWouldOverflowTheStack) { EXPECT_THROW(ParseJson(std::string(100'000, '[')), Error); }

}  // namespace
}  // namespace engine
