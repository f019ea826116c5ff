#include "src/services/util/handset.h"

#include <fmt/chrono.h>

#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/core/folder_roots.h"
#include "src/platform/u_helper.h"

namespace GameHost::Util {
namespace {

constexpr int kPhotoQuality = 75;

engine::Ref<engine::Texture> Photograph(engine::Camera& camera) {
    const auto target = engine::New<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height());
    camera.targetTexture = target;
    try {
        camera.Render();
    } catch (const std::exception&) {
        camera.targetTexture = nullptr;
        throw;
    }
    camera.targetTexture = nullptr;
    return target->Copy(engine::TextureFormat::RGB24);
}

}  // namespace

bool NetAvailable() { return engine::Device::Get().GetReachability() != engine::Reachability::NotReachable; }

bool IsWifi() { return engine::Device::Get().GetReachability() == engine::Reachability::ViaLocalNetwork; }

void Vibrate() { engine::Device::Get().Vibrate(); }

void RequestReadWritePermission() {
    const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
    const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
    const engine::Device& device = engine::Device::Get();
    if (device.HasPermission(read) && device.HasPermission(write)) return engine::LogInfo("权限已经被授予");
    device.RequestPermission(read);
    device.RequestPermission(write);
}

void SaveCameraPng(engine::Camera& camera) {
    const std::string jpeg = Photograph(camera)->EncodeToJpg(kPhotoQuality);
    const std::string path = fmt::format("{}{:%Y_%m_%d_%H_%M_%S}.jpg", DataPath(), fmt::localtime(std::time(nullptr)));
    engine::WriteFile(path, jpeg);
    UHelper::SaveToPhotosAlbum(path);
}

}  // namespace GameHost::Util
