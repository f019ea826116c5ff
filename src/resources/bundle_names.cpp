/*
 * Maps asset paths to bundle names and bundle groups to asset folders, from the argument and
 * constants alone.
 */
#include "src/resources/bundle_names.h"

#include "engine/base/strings.h"

namespace GameHost {

std::string BundleNames::BundleOf(std::string_view assetPath) {
    const std::string name = engine::ToLower(engine::ReplaceAll(assetPath, "/", "_"));
    // A path that itself begins with the prefix gets no second one: "ab_x/Y" gives "ab_x_y".
    return name == kManifestBundle || name.starts_with("ab_") ? name : "ab_" + name;
}

const char* BundleNames::FolderOf(BundleGroup group) {
    switch (group) {
        case BundleGroup::FirstPriority: return s_ResABPathSelf_F;
        case BundleGroup::SecondPriority: return s_ResABPathSelf_B;
        case BundleGroup::OnDemand: return s_ResABPathNet;
        default: return kGeneralFolder;
    }
}

}  // namespace GameHost
