#include "src/resources/version_data.h"

namespace GameHost {
namespace {

BundleGroup DownloadGroupOf(const BundleCatalog& catalog, std::string_view bundle) {
    if (catalog.m_dicSelfFABPath.contains(bundle)) return BundleGroup::FirstPriority;
    if (catalog.m_dicSelfBABPath.contains(bundle)) return BundleGroup::SecondPriority;
    return catalog.m_dicNetABPath.contains(bundle) ? BundleGroup::OnDemand : BundleGroup::None;
}

}  // namespace

BundleGroup BundleCatalog::GroupOf(std::string_view bundle) const {
    return m_dicResABPath.contains(bundle) ? BundleGroup::General : DownloadGroupOf(*this, bundle);
}

const char* BundleCatalog::AssetFolderOf(std::string_view bundle) const {
    return BundleNames::FolderOf(DownloadGroupOf(*this, bundle));
}

}  // namespace GameHost
