#pragma once

#include <string>

#include "tools/pack/packer.h"

namespace pack {

/// Makes `folder` what the resource server serves for one build: every bundle, and the manifest "version.json", whose
/// version codes are the bundles' digests. Its other members come from the source tree's own version.json, if any.
void WriteServerFolder(const std::string& source, const Bundles& bundles, const std::string& folder);

}  // namespace pack
