#include "src/resources/resource_manager.h"

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "src/core/folder_roots.h"
#include "src/core/script_route.h"

namespace GameHost {

ENGINE_COMPONENT(ResourceManager);

void ResourceManager::Awake() {
    Instance = this;
    engine::AssetLibrary::Get().referenceFolders = {kGeneralFolder, s_ResABPathSelf_F, s_ResABPathSelf_B,
                                                    s_ResABPathNet};
}

void ResourceManager::Initialize() { s_ResourceManager = this; }

void ResourceManager::Update() { StartQueuedLoads(); }

bool ResourceManager::HasABFile(const std::string& abName) const { return HasFile(Util::DataPath() + abName); }

bool ResourceManager::HasFile(const std::string& filePath) const { return engine::FileExists(filePath); }

void ResourceManager::DeleteFile(const std::string& filePath) const { engine::RemoveFile(filePath); }

void ResourceManager::GC_Game() const {
    if (ScriptRoute* route = ScriptRoute::Find()) route->LuaGC();
}

}  // namespace GameHost
