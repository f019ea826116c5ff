#pragma once

#include <string>
#include <string_view>

// Every root ends in "/".

namespace GameHost::Util {

/// The writable root. The first call in a process creates it; later ones do not touch the disk.
std::string DataPath();

/// The package root. On Android it is an address inside the package, which only the engine's loaders can read.
std::string AppContentPath();

std::string GetDataPath(std::string_view folder);

/// A "file:" prefix for what is shipped or downloaded.
std::string GetRelativePath();

}  // namespace GameHost::Util

namespace GameHost {

/// Where bundles are in the resource mode `Local_AB`.
std::string LocalBundleRoot();

}  // namespace GameHost
