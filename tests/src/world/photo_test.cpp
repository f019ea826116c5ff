/*
 * Runs the game program on a scene with a photo button and checks the picture that a tap leaves in
 * the camera folder. A Lua script plays the user: it sets the location, loads the scene, taps the
 * button and prints which objects are shown at two moments. The test then reads that output and
 * the saved picture.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "tests/harness/paths.h"
#include "tests/harness/process.h"

namespace {

TEST(PhotoTrial, SavesTheScreenAmongTheCamerasPhotos) {
    const harness::TemporaryFolder game, storage;
    harness::Write(game / "Scenes/Photo.scene", R"({"objects": [{"name": "Photo",
        "components": [{"type": "Canvas"}, {"type": "Test_EasyAR_Photo",
            "txt_J": "J", "txt_W": "W", "txt_Time": "W", "txt_Msg": "Message", "btn_Photo": "Button"}],
        "children": [{"name": "J", "components": [{"type": "RichText"}]}, {"name": "W", "components": [{"type": "RichText"}]},
            {"name": "Message", "components": [{"type": "RichText"}]},
            {"name": "Button", "components": [{"type": "Image"}, {"type": "Button_Ex"}]}]}]})");
    // Only the first pass taps, at (225, 400), the middle of the 450 by 800 screen. Its line is
    // printed 40 frames later, 0.8 s at the step of 0.02, when the message has replaced the
    // button; 32 frames on, the button is back. The waits add up to 74 frames, within the 90 that
    // the program runs.
    harness::Write(game / "Scripts/Lua/Main.lua", R"(function Main() Routine.Start(function()
        Device.SetLocation(30.5, 104.25)
        ResourceManager.Instance:SceneLoadByName("Photo", true)
        for _, frames in ipairs { 40, 30 } do
            Routine.WaitFrames(2)
            if frames == 40 then Input.Press(225, 400) Input.Release(225, 400) end
            Routine.WaitFrames(frames)
            print(SceneObject.Find("J"):GetComponent("RichText").text .. (SceneObject.Find("Button") and " button" or "")
                .. (SceneObject.Find("Message") and " message" or ""))
        end
    end) end)");

    // The data folder is Android/data inside the storage, and the photo is expected in DCIM beside
    // Android, not under the data folder.
    const harness::Outcome outcome =
        harness::RunProgram({harness::ProgramPath("mirelake"), game.Path(), "--data", storage / "Android/data",
                             "--mode", "0", "--headless", "--step", "0.02", "--frames", "90"});
    EXPECT_THAT(outcome.output, testing::HasSubstr("经度:104.25 message\n经度:104.25 button\n"));
    const std::filesystem::path photo = *std::filesystem::directory_iterator(storage / "DCIM/Camera");
    EXPECT_THAT(photo.filename().string(), testing::MatchesRegex("[0-9_]+\\.jpg"));
    EXPECT_EQ(engine::Texture::Decode(engine::ReadFile(photo))->Size(), engine::Vec2(450, 800));
}

}  // namespace
