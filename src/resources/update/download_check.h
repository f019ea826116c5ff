#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/resources/version_data.h"

namespace GameHost {

/// What a file of the version manifest must be once it has come: its MD5 where its version code is a digest, as the
/// packer writes it, and its size where that is above 0. Other version codes say nothing of the bytes.
struct DownloadCheck {
    std::string md5;   ///< Lower-case, or empty.
    int64_t size = 0;  ///< 0 when unknown.

    static DownloadCheck Of(const AssetData& file);
    /// For the file `name` at the version `v` (bare, or behind "ab_"): nothing to check unless the current manifest
    /// lists it with that version.
    static DownloadCheck For(const BundleCatalog& catalog, std::string_view name, std::string_view v);

    /// Why a body of `size` bytes with the digest `digest` (empty when not known) is not the file, or empty when it is.
    std::string Fault(std::string_view name, int64_t size, const std::string& digest) const;

    /// The most bytes to take for this file: its size where the manifest gives it, else the setting
    /// "largestDownload" (256 MiB).
    int64_t Largest() const;
};

}  // namespace GameHost
