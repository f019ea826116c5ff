/*
 * Feeds fixed inputs to the base helpers for text, charsets, Base64, paths, matrices and JSON, and
 * needs no running engine. Most tests walk a table of inputs and expected results and print the
 * failing input. Damaged text has to yield replacement characters, while damaged Base64 gives no
 * value and hopeless JSON throws. The matrix tests compare bits with a plainly computed reference,
 * so a faster formula must keep even the signs of zeros.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/base/digest.h"
#include "engine/base/encodings.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/values/value.h"

namespace engine {
namespace {

TEST(Strings, BytesThatAreNoUtf8BecomeReplacementCharacters) {
    // The leading byte order mark is dropped, the stray FF becomes one replacement character, and
    // the two bytes of the unfinished last character become one together.
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF武\xFF林\xE6\xAD"), "武\uFFFD林\uFFFD");
    EXPECT_EQ(CharacterCount("a武😀"), 3u);
    EXPECT_EQ(ToUtf8(ToUtf16("a😀") + char16_t(0xD800)), "a😀\uFFFD");
}

TEST(Encodings, ABadByteOfGb2312StandsAloneAndABadPairGoesWhole) {
    // What follows a bad byte decides how much is lost. In B0 41 the second byte cannot end a
    // pair, so it survives as A; AA A1 has the shape of a pair but no character, so both bytes
    // become one replacement.
    const std::pair<const char*, const char*> cases[] = {{"\xD6\xD0\xFF\xCE\xC4", "中\uFFFD文"},
                                                         {"\xFF\xB0\xA1", "\uFFFD啊"},
                                                         {"\xF8\xB0\xA1", "\uFFFD啊"},
                                                         {"\xA0\xB0\xA1", "\uFFFD啊"},
                                                         {"\xB0\x41", "\uFFFDA"},
                                                         {"\xAA\xA1\xB0\xA1", "\uFFFD啊"},
                                                         {"a\xB0", "a\uFFFD"}};
    for (auto [bytes, text] : cases) EXPECT_EQ(FromGb2312(bytes), text) << bytes;
}

TEST(Encodings, TextsAreReadInTheCharsetNamed) {
    // GBK allows 40 but not 7F as a second byte, so 81 7F keeps its 7F. In the second GB18030 case
    // the 30 belongs to an unfinished sequence and must not come out as a "0".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"gb2312", "\xD6\xD0\xFF", "中\uFFFD"},      {"GBK", "\x81\x40\x81\x7F\xD6\xD0", "丂\uFFFD\x7F中"},
        {"gb18030", "\x94\x39\xFC\x36\x61", "😀a"},   {"GB18030", "\x80\xFF\x81\x30\x81", "\uFFFD\uFFFD\uFFFD"},
        {"UTF-8", "\xEF\xBB\xBF中\xE6", "中\uFFFD"}, {"latin1", "caf\xE9", "café"}};
    for (auto [charset, bytes, text] : cases) EXPECT_EQ(FromCharset(bytes, charset), text) << charset;
    EXPECT_THROW(FromCharset("a", "x-nothing"), Error);
}

TEST(Digest, Base64IsStrictAboutPadding) {
    // Line breaks are skipped, but missing padding, too much of it, or data after it gives no
    // value at all rather than a partial one.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", ""}, {"Zg==", "f"}, {"Zm8=", "fo"}, {"Zm9v\r\nYg==", "foob"}, {"Zg=", {}}, {"Z===", {}}, {"Zg==Zg==", {}}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(FromBase64(text), bytes) << text;
}

TEST(Files, APathMustStayInsideItsFolder) {
    // Two dots count when they are a whole component, so "a/b..c/" passes. "a/.." is refused
    // although it leads back to the folder itself, and a backslash separates as a slash does.
    for (const char* path : {"", "a", "a/b..c/", "..a"}) EXPECT_TRUE(StaysInsideFolder(path)) << path;
    for (const char* path : {"/a", "..", "a/../b", "a\\..\\b", "a/.."}) EXPECT_FALSE(StaysInsideFolder(path)) << path;
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // z takes x to y, x takes y to z, and y takes z to x.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
    // At an X of 90 the turns about Y and Z merge, so many angles describe one rotation; ToEuler
    // has to pick the one with Z at 0 to return (90, 45, 0).
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 200, 0), Vec3(90, 45, 0), Vec3(0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    }
}

TEST(Math, APointIsMovedToTheSameBitsAsByAFullProduct) {
    const float inf = std::numeric_limits<float>::infinity();
    const Mat4 matrices[] = {Compose({1e7f, -3.25f, 0.1f}, AngleAxis(33, Normalized(Vec3(1, 2, 3))), {-1, 0.3f, 7}),
                             Compose({0.1f, 0.2f, 0.3f}, kNoRotation, {0, -0.f, 1e-30f}),
                             glm::perspective(1.1f, 1.3f, 0.3f, 1000.f) * Compose({5, 0, 500}, kNoRotation, Vec3(2))};
    // Infinity times a zero entry is NaN, so a shortcut that skips zero entries would differ from
    // the full product here.
    const Vec3 points[] = {{0.1f, -0.7f, 1e-3f}, {-0.f, 0, 0}, {3e38f, -3e38f, 1}, {inf, 1, 0}, {1e-40f, 2e20f, -9}};
    for (const Mat4& matrix : matrices) {
        for (const Vec3 point : points) {
            // The fourth component is dropped, not divided by, even for the perspective matrix.
            const Vec3 full(matrix * Vec4(point, 1)), moved = TransformPoint(matrix, point);
            EXPECT_TRUE(SameBits(full, moved)) << point.x << " " << moved.x << " " << full.x;
        }
    }
}

TEST(Math, AnUnturnedMatrixHasTheBitsOfATurnByNothing) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vec3 scale : {Vec3(1), Vec3(-1, 2, -0.f), Vec3(0, inf, -inf), Vec3(nan, 1e-40f, 3)}) {
        // The reference scales whole columns, zeros included: a scale of infinity on y makes that
        // column NaN, inf, NaN, NaN, and a negative scale makes its zeros negative. Writing the
        // scale into the diagonal alone would fail.
        Mat4 full = glm::mat4_cast(kNoRotation);
        for (int axis = 0; axis < 3; ++axis) full[axis] *= scale[axis];
        full[3] = Vec4(0.5f, -2, 7, 1);
        const Mat4 composed = Compose({0.5f, -2, 7}, kNoRotation, scale);
        EXPECT_TRUE(SameBits(full, composed)) << scale.x << " " << scale.y << " " << scale.z;
    }
}

// A parser that recursed without a limit would exhaust the stack on 100,000 open arrays before it
// noticed that none is closed.
TEST(Json, RefusesWhatWouldOverflowTheStack) { EXPECT_THROW(ParseJson(std::string(100'000, '[')), Error); }

}  // namespace
}  // namespace engine
