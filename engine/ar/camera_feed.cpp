/*
 * Shows a still picture or a looping video behind the main camera's view, and turns textures into
 * grey images. The constructor decodes the file and makes a unit quad, Advance writes the video's
 * next picture into frame_ and says whether it is new, and Submit places the quad so that frame_
 * fills the view.
 */
#include "engine/ar/camera_feed.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/media/clips.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

GreyImage ToGrey(const Texture& picture) {
    if (picture.BytesPerPixel() != 4) return ToGrey(*picture.Copy());
    const auto width = size_t(picture.Width()), height = size_t(picture.Height());
    GreyImage grey{picture.Width(), picture.Height(), std::vector<uint8_t>(width * height)};
    const uint8_t* from = picture.Bytes().data();
    // Rows are filled from the last to the first, which turns the picture over in memory.
    for (size_t y = height; y-- > 0;) {
        for (size_t x = 0; x < width; ++x, from += 4) {
            // The weights add up to 256. Alpha scales the darkness, so a clear pixel comes out
            // white, and a black one with an alpha of 128 gives 255 - 128 = 127.
            const int darkness = 255 - (77 * from[0] + 150 * from[1] + 29 * from[2]) / 256;
            grey.pixels[y * width + x] = uint8_t(255 - darkness * from[3] / 255);
        }
    }
    return grey;
}

CameraFeed::CameraFeed(const std::string& file) {
    if (file.empty()) return;
    Guarded("the camera feed " + file, [&] {
        const std::string extension = ToLower(Extension(file));
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
            frame_ = Texture::Decode(ReadFile(file));
        } else {
            const VideoClip clip(ReadFile(file));
            frame_ = New<Texture>(clip.Width(), clip.Height());
            video_ = clip.OpenVideo();
        }
    });

    quad_ = Mesh::FromTriangles({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                                {0, 1, 2, 0, 2, 3}, std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    material_ = Material::BuiltIn("Unlit").Copy();
    // The quad stands midway into the view, so writing its depth would hide things beyond it.
    material_->SetInt("_ZWrite", 0);
    SetDrawn(bool(frame_));
}

CameraFeed::~CameraFeed() = default;

bool CameraFeed::Advance(double seconds) {
    const bool isFirst = std::exchange(isNew_, false);
    if (!video_) return isFirst;

    // The first call leaves the position alone, so its seconds don't skip the start of the video.
    if (!isFirst) position_ += seconds;
    if (position_ >= video_->Length() && video_->Length() > 0) {
        position_ = std::fmod(position_, video_->Length());
        video_->Seek(0);
    }
    if (!video_->AdvanceTo(position_)) return false;
    const ptrdiff_t row = ptrdiff_t(frame_->Width()) * 4;
    // Starts at the last row and steps backwards, which turns the picture over.
    frame_->Write(0, 0, frame_->Width(), frame_->Height(), video_->Pixels().data() + row * (frame_->Height() - 1),
                  -row);
    return true;
}

Vec2 CameraFeed::SizeAt(const Camera& camera, float distance) const {
    // The larger ratio covers the whole view and lets the rest stick out: a 4 by 3 frame in a 16
    // by 9 view takes 4 and becomes 16 by 12.
    const Vec2 scales = camera.ViewSizeAt(distance) / frame_->Size();
    return frame_->Size() * std::max(scales.x, scales.y);
}

void CameraFeed::Submit(DrawList& list) {
    const Camera* camera = list.GetCamera();
    if (!camera || camera != Camera::Main()) return;
    const Transform& eye = camera->GetTransform();
    // Halfway between the planes neither clips the quad, and SizeAt makes up for the distance.
    const float distance = (camera->nearClipPlane + camera->farClipPlane) / 2;
    const Mat4 matrix =
        Compose(eye.Position() + eye.Forward() * distance, eye.Rotation(), Vec3(SizeAt(*camera, distance), 1));
    list.Add({.sortingLayer = INT_MIN, .queue = 0},
             {.mesh = quad_.Get(), .material = material_.Get(), .texture = frame_.Get(), .matrix = matrix});
}

}  // namespace engine
