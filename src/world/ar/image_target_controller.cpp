#include "src/world/ar/image_target_controller.h"

#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/application.h"
#include "engine/scene/scene_object.h"
#include "src/core/folder_roots.h"
#include "src/core/script_route.h"

namespace GameHost {

ENGINE_COMPONENT(ImageTargetController);
ENGINE_COMPONENT(ImgCallBack);
ENGINE_COMPONENT(AR_NPC);

std::string ImageTargetController::GetDataPath() {
    if (m_strDataPath.empty()) {
        m_strDataPath = engine::Application::Get().PersistentDataPath() + '/' + engine::ToLower(s_strAppName);
    }
    return m_strDataPath + '/';
}

std::string ImageTargetController::AppContentPath() { return Util::AppContentPath(); }

void ImageTargetController::SetLoadTarget() {
    switch (SourceType) {
        case SourceKind::ImageFile: return LoadImageFile(ImageFileSource);
        case SourceKind::TargetDataFile: return LoadTargetDataFile(TargetDataFileSource);
        case SourceKind::Target: return LoadTarget(*TargetSource);
    }
}

void ImageTargetController::LoadImageFile(const engine::ImageFileSource& source) {
    const std::string file = "ab_no_ab_" + source.Path;
    if (!engine::StaysInsideFolder(file)) throw engine::Error("the image \"{}\" is outside the folders", source.Path);

    std::optional<std::string> bytes = LoadImageFile_Stream(GetDataPath() + file);
    if (!bytes) bytes = LoadImageFile_Stream(AppContentPath() + file);
    if (!bytes) return;
    engine::LogInfo("加载AR图成功  {}", source.Path);
    LoadImageBuffer(std::move(*bytes), source);
}

std::optional<std::string> ImageTargetController::LoadImageFile_Stream(const std::string& path) {
    try {
        return engine::ReadAddress(path);
    } catch (const engine::Error&) {
        if (engine::FileExists(path)) throw;
        engine::LogInfo("文件不存在   {}", path);
        return std::nullopt;
    }
}

void ImgCallBack::Update() {
    if (std::exchange(bEnd, true)) return;
    engine::LogInfo("AR图 检测 OnEnable()");
    Util::CallMethod("AR_CallBack", "ImageCallBack", {Require<ImageTargetController>()->ImageFileSource.Path});
}

void Util::Set_AR_ImgTarget(engine::SceneObject& obj, const std::string& strPath) {
    auto* controller = obj.GetComponent<ImageTargetController>();
    if (!controller) return;
    controller->ImageFileSource.Path = controller->ImageFileSource.Name = strPath;
    controller->SetLoadTarget();
}

}  // namespace GameHost
