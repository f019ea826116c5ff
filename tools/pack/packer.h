#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/resources/bundle_names.h"

/// Turns a source tree into bundles; docs/formats.md describes the tree. Failures throw `Error`.
namespace pack {

struct Bundle {
    GameHost::BundleGroup group = GameHost::BundleGroup::None;  ///< `None` for scripts, scenes and the manifest.
    std::map<std::string, std::string> entries;
    std::vector<std::string> dependencies;
};

using Bundles = std::map<std::string, Bundle>;

/// Every bundle of the tree by its name, the dependency manifest's included.
Bundles CollectBundles(const std::string& source);

/// Makes `game` a game folder: the tree's game.json, Scenes, Resources and StreamingAssets as they are, the base script
/// bundle in Resources, and the bundles that are shipped with the application in StreamingAssets.
void WriteGame(const std::string& source, const Bundles& bundles, const std::string& game);

/// Makes the file's folder too, and leaves a file alone that has this content already.
void WriteIfChanged(const std::string& path, const std::string& content);

}  // namespace pack
