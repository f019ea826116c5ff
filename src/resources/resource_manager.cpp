#include "src/resources/resource_manager.h"

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/render/render_system.h"
#include "src/core/folder_roots.h"
#include "src/core/script_route.h"
#include "src/resources/update/thread_new_manager.h"

namespace GameHost {

ENGINE_COMPONENT(ResourceManager);

void ResourceManager::Awake() {
    // Before the first one there is no save under way, so these are what a killed process has left.
    if (!Instance) engine::RemoveTemporaryFiles(engine::Application::Get().PersistentDataPath());
    Instance = this;
    engine::AssetLibrary::Get().referenceFolders = {kGeneralFolder, s_ResABPathSelf_F, s_ResABPathSelf_B,
                                                    s_ResABPathNet};
}

void ResourceManager::Initialize() {
    engine::RenderSystem::Get().atlasRequested = [self = engine::Handle<ResourceManager>(this)](const std::string& tag,
                                                                                                const auto& receiver) {
        if (self) self->OnAtlasRequested(tag, receiver);
    };
    s_ResourceManager = this;
}

void ResourceManager::SetVersionData(const std::string& strData) {
    BundleCatalog::SetVersionData(strData);
    if (ThreadNewManager::Instance) ThreadNewManager::Instance->EndWaits();
}

void ResourceManager::Update() {
    PollScenes();
    StartQueuedLoads();
    if (CanStartQuery() || CanStartSave()) StartRoutine(StartQueuedTasks());
}

// Each frame's run goes on by itself, so a slow query holds up one save and not the queue.
engine::Routine ResourceManager::StartQueuedTasks() {
    if (CanStartQuery()) {
        engine::LogInfo("Update() 55555");
        co_await GetResSize_Task(TakeQuery());
        engine::LogInfo("Update() 666666");
    }
    if (CanStartSave()) {
        engine::LogInfo("Update() 77777");
        co_await SaveRes_LocalDownload_Task(TakeSave());
        engine::LogInfo("Update() 888888");
    }
}

bool ResourceManager::HasABFile(const std::string& abName) const { return HasFile(Util::DataPath() + abName); }

bool ResourceManager::HasFile(const std::string& filePath) const { return engine::FileExists(filePath); }

void ResourceManager::DeleteFile(const std::string& filePath) const { engine::RemoveFile(filePath); }

void ResourceManager::GC_Game() const {
    if (ScriptRoute* route = ScriptRoute::Find()) route->LuaGC();
}

}  // namespace GameHost
