/*
 * Renders the scene twice at the end of a frame, on black and on white, and works out each pixel's
 * transparency from the difference. Start copies the main camera into one that is rendered only by
 * hand. Update then starts one capture per frame until the count is reached, and OnDestroy removes
 * the copy. A capture holds the time scale at 0 until its picture is done.
 */
#include "src/world/development/to_png.h"

#include "engine/base/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace GameHost {
namespace {

using engine::Color;
using engine::Texture;
using engine::Time;

/// The more of the background shows through, the more the two pictures differ.
engine::Ref<Texture> WithoutBackground(const Texture& onBlack, const Texture& onWhite) {
    std::vector<Color> pixels = onBlack.GetPixels();
    const std::vector<Color> whitened = onWhite.GetPixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A pixel of colour c and cover a shows a*c on black and a*c + 1 - a on white, so black
        // minus white plus 1 is a. Reds of 0.4 and 0.9 give 0.5. Red is enough, as the backgrounds
        // differ by 1 in all three colours.
        const float alpha = pixels[i].r - whitened[i].r + 1;
        pixels[i] = alpha == 0 ? Color{0, 0, 0, 0} : pixels[i].WithAlpha(alpha);
    }
    auto picture = engine::New<Texture>(onBlack.Width(), onBlack.Height());
    picture->SetPixels(pixels);
    return picture;
}

}  // namespace

ENGINE_COMPONENT(toPng);

void toPng::Describe(engine::Fields& fields) {
    fields("folder", folder)("frameRate", frameRate)("frameCount", frameCount);
    fields("cameraPosition", cameraPosition)("cameraRotation", cameraRotation);
}

void toPng::Start() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw engine::Error("there is no main camera to film with");
    realFolder = folder.empty() ? Name() : folder + '/' + Name();
    engine::MakeFolders(realFolder);
    Time::captureFrameRate = frameRate;
    originaltimescaleTime = Time::Scale();

    // The main camera is moved before it is copied, so that the copy takes over the place.
    if (cameraPosition != engine::Vec3(0)) camera->GetTransform().SetPosition(cameraPosition);
    if (cameraRotation != engine::Vec3(0)) camera->GetTransform().SetEulerAngles(cameraRotation);
    engine::SceneObject& copy = engine::SceneObject::Instantiate(camera->GetObject());
    // A copy that films too would copy the camera again, without end.
    for (toPng* other : copy.GetComponentsInChildren<toPng>(true)) other->DestroyNow();
    exportCamera = &copy.Require<engine::Camera>();
    exportCamera->SetEnabled(false);
    exportCamera->clearFlags = engine::ClearFlags::SolidColor;
}

void toPng::Update() {
    if (!exportCamera) return;
    // CaptureFrame raises the index at the end of the frame. A frameCount of 2.5 gives three
    // files, 0001 to 0003.
    if (float(currentIndex) < frameCount) {
        StartRoutine(CaptureFrame());
        return;
    }
    GetObject().DestroyNow();
    engine::LogInfo("Finish");
}

void toPng::OnDestroy() {
    // Needed when the object goes while a capture still waits, with the scale at 0.
    if (timeStopped_) Time::SetScale(originaltimescaleTime);
    if (exportCamera) exportCamera->GetObject().DestroyNow();
}

engine::Routine toPng::CaptureFrame() {
    Time::SetScale(0);
    timeStopped_ = true;
    co_await engine::EndOfFrame();

    // The index moves on before the work starts, so a frame that fails leaves a gap in the numbers
    // and is not tried again.
    const std::string file = fmt::format("{}/{:04}.png", realFolder, ++currentIndex);
    engine::LogInfo("{}", file);
    engine::Guarded("toPng", [&] {
        const auto onBlack = RenderAgainst({0, 0, 0, 1}), onWhite = RenderAgainst({1, 1, 1, 1});
        engine::WriteFile(file, WithoutBackground(*onBlack, *onWhite)->EncodeToPng());
    });
    timeStopped_ = false;
    Time::SetScale(originaltimescaleTime);
}

engine::Ref<Texture> toPng::RenderAgainst(Color background) const {
    exportCamera->backgroundColor = background;
    exportCamera->targetTexture = engine::New<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    exportCamera->Render();
    // Takes the texture off the camera, so that the next render cannot draw over it.
    return std::exchange(exportCamera->targetTexture, nullptr);
}

}  // namespace GameHost
