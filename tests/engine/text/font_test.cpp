/*
 * Checks fonts and text sprites loaded from a bundle on disk, and how a label's markup finds them.
 * The fixture starts the engine first, since it needs the game folder, and writes good and broken
 * files side by side. The markup test measures the same text before registering the assets, after
 * it, and after unloading them.
 */
#include "engine/assets/asset_store.h"
#include "engine/device/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_label.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

class FontTest : public harness::HostTest {
protected:
    void SetUp() override {
        Start();
        const Ref<Texture> sheet = New<Texture>(16, 8);
        sheet->Fill({0, 1, 0, 1});
        const std::string path = Application::Get().GameFolder() + "/fonts";
        // The sheet is 16 wide, so the rectangle in Outside.asset ends at 9 + 8 = 17, one pixel
        // past its edge.
        harness::WriteBundle(
            path, {{"Sheet.png", sheet->EncodeToPng()},
                   {"Faces.asset", R"({"texture": "Sheet.png", "sprites": [{"name": "wide", "rect": [0, 0, 16, 8]}]})"},
                   {"Outside.asset", R"({"texture": "Sheet.png", "sprites": [{"name": "a", "rect": [9, 0, 8, 8]}]})"},
                   {"Main.asset", R"({"samplingSize": 32})"},
                   {"Huge.asset", R"({"atlasSize": 100000})"},
                   {"Broken.ttf", "no font"}});
        bundle = AssetBundle::Open(path);
    }

    Ref<AssetBundle> bundle;
};

TEST_F(FontTest, ABadFileIsAnErrorThatNamesIt) {
    EXPECT_FALSE(bundle->Load<Font>("Broken.ttf"));
    EXPECT_FALSE(bundle->Load<SdfFont>("Huge.asset"));
    EXPECT_FALSE(bundle->Load<TextSpriteAsset>("Outside.asset"));
    for (const char* name : {"Broken.ttf", "Huge.asset", "Outside.asset"}) EXPECT_EQ(TakeLog(name), 1) << name;
}

TEST_F(FontTest, MarkupReachesRegisteredAssetsWhileTheyLive) {
    auto label = Lua(R"(local label = SceneObject("label"):AddComponent("RichText3D")
                        label.alignment, label.fontSize = RichTextAlignment.Center, 20
                        return label)")
                     .As<Handle<RichText3D>>();
    const std::string text = R"(<font="Main">一</font><sprite="Faces" name="wide">一)";
    const float asWritten = label->MeasureWidth(text);
    Fonts::Get().Register(*bundle->Load<SdfFont>("Main.asset"));
    Fonts::Get().Register(*bundle->Load<TextSpriteAsset>("Faces.asset"));
    // At font size 20 each of the two characters is 20 wide, and the 16 by 8 sprite, scaled to a
    // height of 20, is 40 wide.
    EXPECT_EQ(label->MeasureWidth(text), 20 + 40 + 20);

    label->SetSdfFont(bundle->Load<SdfFont>("Main.asset"));
    label->SetText(text);
    label->SetColor({1, 0, 0, 1});
    // The label is red but the sprite keeps the green of its sheet.
    EXPECT_EQ(RenderSystem::Get().CaptureScreen()->GetPixel(225, 400), (Color{0, 1, 0, 1}));

    bundle->Unload();
    // Registering does not keep the assets alive: after the unload the tags find nothing and the
    // width is that of the first measurement.
    EXPECT_EQ(label->MeasureWidth(text), asWritten);
    EXPECT_EQ(RenderSystem::Get().CaptureScreen()->GetPixel(225, 400), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
