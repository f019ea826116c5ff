#include "src/resources/update/download_check.h"

#include <algorithm>
#include <cctype>

#include "engine/base/strings.h"
#include "engine/device/application.h"

namespace GameHost {

DownloadCheck DownloadCheck::Of(const AssetData& file) {
    constexpr size_t kDigestSize = 32;
    const bool isDigest =
        file.v.size() == kDigestSize && std::ranges::all_of(file.v, [](unsigned char c) { return std::isxdigit(c); });
    return {isDigest ? engine::ToLower(file.v) : "", std::max<int64_t>(file.s, 0)};
}

DownloadCheck DownloadCheck::For(const BundleCatalog& catalog, std::string_view name, std::string_view v) {
    const AssetData* file = catalog.Listed(name);
    if (!file || (v != file->v && v != BundleNames::kVersionPrefix + file->v)) return {};
    return Of(*file);
}

std::string DownloadCheck::Fault(std::string_view name, int64_t size, const std::string& digest) const {
    const bool sizeFits = this->size <= 0 || size == this->size, digestFits = md5.empty() || digest == md5;
    if (sizeFits && digestFits) return "";
    return fmt::format("the download of {} is damaged: {} bytes{} came, where {}{} were expected", name, size,
                       digest.empty() ? "" : " with the digest " + digest, md5.empty() ? "" : "the digest " + md5,
                       this->size <= 0 ? "" : fmt::format("{}{} bytes", md5.empty() ? "" : " and ", this->size));
}

int64_t DownloadCheck::Largest() const {
    constexpr int64_t kLargestDownload = int64_t(256) << 20;
    return size > 0 ? size : engine::Application::Get().Setting<int64_t>("largestDownload", kLargestDownload);
}

}  // namespace GameHost
